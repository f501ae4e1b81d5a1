// Planted without `git add`: the check reads it all the same.
static int twice(int x) { return 2 * x; }
