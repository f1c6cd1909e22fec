# Stand-in model step: the difference files of the plots.
set PLOT_PHI_FR=%%PLOT_PHI_FR%%
set PLOT_LAM_FR=%%PLOT_LAM_FR%%
set PLOT_PHI_TO=%%PLOT_PHI_TO%%
set PLOT_LAM_TO=%%PLOT_LAM_TO%%
set CNT_PHI=%%CNT_PHI%%
set CNT_LAM=%%CNT_LAM%%
set PLOT_FRMT_WIDTH=%%PLOT_FRMT_WIDTH%%
set PLOT_FRMT_HEIGHT=%%PLOT_FRMT_HEIGHT%%
set FILE_ETRF89=%%ETRF_FILE%%
echo "mkmodel: %%LS_FILE%% %%ETRF_FILE%%"
grep -v '#' %%LS_FILE%% > db_aus_ls.xyz || exit 1
grep -v '#' %%ETRF_FILE%% > db_aus_et.xyz || exit 1
cp db_aus_ls.xyz db_aus_ls_functrans.xyz
cp db_aus_ls.xyz db_aus_ls_functrans_restklpr.xyz
