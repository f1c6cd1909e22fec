# Stand-in preparation step: the points of the 2-week average.
echo "prepare: patch %%PATCH_ID%%"
grep -v '#' %%WEEK_FILE%%.xyz > week_points.txt || exit 1
