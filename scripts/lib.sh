# Shared by the scripts (sourced from the repository's top folder).

# The build folder with the tests and the benchmarks switched on. The options are set each time:
# a build folder configured by run.sh has them switched off.
configure_with_tests() {
    cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DMORVANE_TESTS=ON -DMORVANE_BENCH=ON
}
