if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
    message(FATAL_ERROR
        "g++ 12 frees temporaries twice inside co_await expressions, which this game is full of. "
        "Build with clang 19: cmake --preset release")
endif()

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)

# No fused multiply-add: the economy's float and double steps give the same result on every machine.
add_compile_options(-ffp-contract=off -Wall -Wextra -Werror -Wno-missing-field-initializers)

set(SNACKLANE_SANITIZERS "" CACHE STRING "Sanitizers to build with, as given to -fsanitize")
if(SNACKLANE_SANITIZERS)
    add_compile_options(-fsanitize=${SNACKLANE_SANITIZERS} -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_link_options(-fsanitize=${SNACKLANE_SANITIZERS})
endif()

# Sets OUT to every C++ source below the given folders.
function(sources_below OUT)
    list(TRANSFORM ARGN APPEND "/*.cpp" OUTPUT_VARIABLE patterns)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${patterns})
    set(${OUT} ${sources} PARENT_SCOPE)
endfunction()
