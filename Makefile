# The everyday commands. CMake does the building; settings go in CMAKE_FLAGS, such as -DZUVE_WEB_DOMAIN=example.org.

JOBS := $(shell getconf _NPROCESSORS_ONLN)
SOURCES = $(shell find art src tools tests -name '*.h' -o -name '*.cpp')
CTEST := ctest --output-on-failure --no-tests=error --parallel $(JOBS)

.PHONY: build run test check format packages

build:
	cmake -S . -B build -G Ninja $(CMAKE_FLAGS)
	cmake --build build

run: packages
	$(MAKE) build
	build/zuve

test: packages
	$(MAKE) build
	$(CTEST) --test-dir build

check: packages
	clang-format --dry-run --Werror $(SOURCES)
	cmake -S . -B build-sanitized -G Ninja -DZUVE_SANITIZE=ON
	@printf '%s\n' $(filter %.cpp,$(SOURCES)) | xargs -P $(JOBS) -n 1 clang-tidy -p build-sanitized --quiet
	cmake --build build-sanitized
	$(CTEST) --test-dir build-sanitized

format:
	clang-format -i $(SOURCES)

packages:
	@sh cmake/install-packages.sh
