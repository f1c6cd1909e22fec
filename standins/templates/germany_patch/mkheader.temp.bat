# Stand-in header step: writes the patch file.
set PLOT_GRID_WIDTH_X=0.5
set PLOT_GRID_WIDTH_Y=0.5
echo "mkheader: %%BUNDESLAND%%"
printf 'patch %s\n' %%BUNDESLAND%% > patch_%%BUNDESLAND%%.txt || exit 1
printf 'area %s %s %s %s\n' %%PLOT_PHI_FR%% %%PLOT_LAM_FR%% %%PLOT_PHI_TO%% %%PLOT_LAM_TO%% >> patch_%%BUNDESLAND%%.txt
printf 'grid %s %s print %s %s\n' %%CNT_PHI%% %%CNT_LAM%% %%PLOT_FRMT_WIDTH%% %%PLOT_FRMT_HEIGHT%% >> patch_%%BUNDESLAND%%.txt
