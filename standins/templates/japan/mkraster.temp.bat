# Stand-in raster step of a JGD2000 patch: the points of the JGD2000 input.
echo "mkraster: patch %%PATCH_ID%%"
grep -v '#' %%JGD_FILE%%.xyz > jgd_points.txt || exit 1
