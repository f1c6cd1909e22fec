# Stand-in model step: writes the patch file, a short text that records the
# patch ID, the comment and both input stems.
echo "mkmodel: patch %%PATCH_ID%%"
printf 'patch %s\n' %%PATCH_ID%% > %%PATCH_FILE%% || exit 1
printf 'comment %s\n' %%COMMENT%% >> %%PATCH_FILE%%
printf 'jgd %s\n' %%JGD_FILE%% >> %%PATCH_FILE%%
printf 'week %s\n' %%WEEK_FILE%% >> %%PATCH_FILE%%
printf 'points %s %s\n' "$(wc -l < jgd_points.txt)" "$(wc -l < week_points.txt)" >> %%PATCH_FILE%%
