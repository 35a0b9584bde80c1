# Warnings for every target of the project: the build must stay warning-free.
add_compile_options(-Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor)
option(DAUBWISE_WERROR "Treat warnings as errors" OFF)
if(DAUBWISE_WERROR)
    add_compile_options(-Werror)
endif()
