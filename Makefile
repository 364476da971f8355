# A thin front to the CMake presets. `make run PRESET=dev` has the debug facilities; ARGS goes to the program.

SOURCES = $(shell find src tests bench -name '*.h' -o -name '*.cpp')

.PHONY: run game test bench fuzz format check-format lint art packages clean

PRESET = release
test: PRESET = asan

run: game
	build/$(PRESET)/tarn $(ARGS)

game: packages
	cmake --preset $(PRESET) --log-level=WARNING
	cmake --build build/$(PRESET) --target tarn

# ctest starts every program at once: the programs share the cores among themselves (docs/ARCHITECTURE.md).
test: game
	cmake --build build/$(PRESET) --target all_tests
	tools/test-database run ctest --test-dir build/$(PRESET) --parallel $$(ctest --test-dir build/$(PRESET) -N | \
		sed -n 's/^Total Tests: //p') --output-on-failure $(ARGS)

bench: game
	cmake --build build/$(PRESET) --target all_bench
	set -e; for program in build/$(PRESET)/*_bench; do $$program $(ARGS); done

fuzz: packages
	cmake --preset fuzz --log-level=WARNING
	cmake --build build/fuzz --target save_text_fuzzer
	mkdir -p build/fuzz/corpus
	build/fuzz/save_text_fuzzer -artifact_prefix=build/fuzz/ -timeout=5 -max_total_time=60 $(ARGS) \
		build/fuzz/corpus tests/fuzz/corpus

format: packages
	@clang-format-19 -i $(SOURCES)

check-format: packages
	@clang-format-19 --dry-run --Werror $(SOURCES)

lint: check-format
	$(MAKE) game PRESET=dev
	tools/check-layers
	run-clang-tidy-19 -quiet -p build/dev '$(CURDIR)/src/'

art:
	tools/install-packages art/packages.txt
	/usr/bin/python3 art/build.py $(ARGS)

packages:
	@tools/install-packages
	@tools/test-database install

clean:
	rm -rf build
