# SPDX-License-Identifier: GPL-3.0-or-later
# make run: build and start the program. make test: build under the sanitizers, run every test.
# make bench: build optimised, run the benchmarks. make soak: a long random session against
# the window. make fuzz: the libFuzzer targets, long. make deb: the Debian package in build/.
# make autopkgtest: the package's own tests against the installed package, in a fresh root.
# Each installs what is missing first.
#
# The build folders are the configure presets of CMakePresets.json, build/PRESET: release, test,
# bench and fuzz, which an IDE opens too. Each target configures its folder through its preset
# every time (a fraction of a second when nothing changed), so that a changed option reaches a
# folder made before.

TEST_BUILD := build/test
RELEASE_BUILD := build/release
BENCH_BUILD := build/bench
FUZZ_BUILD := build/fuzz
# configure_and_build PRESET: configures build/PRESET through its preset and builds it.
configure_and_build = cmake --preset $(1) --log-level=WARNING && cmake --build --preset $(1)

SOAK_SECONDS ?= 300
FUZZ_SECONDS ?= 300

.PHONY: run test test-build bench-debian13 test-debian13 test-debian12 test-debian-testing bench soak fuzz fuzz-build deb autopkgtest \
	autopkgtest-debian13 autopkgtest-debian12 autopkgtest-debian-testing clean

run:
	@scripts/install-deps.sh build
	@$(call configure_and_build,release)
	$(RELEASE_BUILD)/app/quirlbahn

test: test-build
	@scripts/run-tests.sh $(TEST_BUILD)

# make test once more in a fresh minimal root of Debian 13 or 12, or of Debian testing (forky),
# as root or through sudo.
test-debian13:
	@scripts/test-in-debian.sh trixie test
test-debian12:
	@scripts/test-in-debian.sh bookworm test
test-debian-testing:
	@scripts/test-in-debian.sh forky test

# Each of the session's seeds runs for SOAK_SECONDS.
soak: test-build
	@QUIRLBAHN_SITZUNG_SEKUNDEN=$(SOAK_SECONDS) scripts/run-tests.sh $(TEST_BUILD) -R '^Sitzung\.' --verbose

# Two trees: the test build, and the fuzz build (built with clang), whose targets the test
# build's Fuzz.* tests run for a few seconds each.
test-build: fuzz-build
	@$(call configure_and_build,test)

fuzz-build:
	@scripts/install-deps.sh test
	@$(call configure_and_build,fuzz)

fuzz: fuzz-build
	@scripts/run-fuzz.sh $(FUZZ_SECONDS) $(FUZZ_BUILD)

# BENCH_CPUS (taskset's list, e.g. 2,3) pins the run; BENCH_ARGS go to the benchmark program.
# CXX=clang++ in a fresh tree builds the benchmarks with clang. make bench-debian13 runs them
# in a fresh root of Debian 13 (bench/debian13.sh).
bench:
	@scripts/install-deps.sh bench
	@$(call configure_and_build,bench)
	@$(if $(BENCH_CPUS),taskset -c $(BENCH_CPUS)) scripts/run-bench.sh $(BENCH_BUILD) $(BENCH_ARGS)
bench-debian13:
	@bench/debian13.sh

# dpkg-buildpackage (3.0 (quilt)) of the upstream tarball that scripts/build-deb.sh makes with
# git archive, with debian/ beside it: the source package and build/quirlbahn_*.deb in build/,
# as many jobs as DEB_BUILD_OPTIONS=parallel=N says.
deb:
	@scripts/install-deps.sh deb
	@scripts/build-deb.sh build

# The package's autopkgtest (debian/tests) in a fresh minimal root (scripts/autopkgtest.sh):
# make autopkgtest tests what make deb builds, in a root of this machine's release; the others
# build the package from the tree in a fresh root of Debian 13, 12 or testing (forky) first,
# then test it.
# Whether the root can be made at all is asked first, before the package is built.
autopkgtest:
	@scripts/namensraeume.sh autopkgtest
	@$(MAKE) --no-print-directory deb
	@scripts/autopkgtest.sh "$$(. /etc/os-release && echo "$$VERSION_CODENAME")" \
		"build/quirlbahn_$$(dpkg-parsechangelog -S Version)_$$(dpkg-architecture -q DEB_HOST_ARCH).changes"
autopkgtest-debian13:
	@scripts/autopkgtest.sh trixie
autopkgtest-debian12:
	@scripts/autopkgtest.sh bookworm
autopkgtest-debian-testing:
	@scripts/autopkgtest.sh forky

clean:
	rm -rf build
