# Stand-in raster step of a patch for Land %%BUNDESLAND%%: grid from
# %%START_X%% %%START_Y%% with %%COUNT_X%% x %%COUNT_Y%% nodes of %%SCALE_X%% x %%SCALE_Y%% m
# in %%PROJRSUFF%% (tools %%PROJRTO%% and %%PROJRFROM%%).
echo "mkraster: %%BUNDESLAND%%"
cp %%LS_FILE%% %%ETRF_FILE%% . || exit 1
grep -v '#' %%ETRF_FILE%% | bomr GRS80 > points_etrf.llh || exit 1
ravik -area points_etrf.llh || exit 1
cp points_etrf.llh points.xyz
grep -v '#' %%ETRF_FILE%% | bomr BESSEL | %%PROJRTO%% BESSEL > points_utm.txt || exit 1
%%PROJRFROM%% BESSEL < points_utm.txt > points_filtert.xyz || exit 1
