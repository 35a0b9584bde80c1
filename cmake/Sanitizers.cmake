# DAUBWISE_SANITIZE: a comma-separated list handed to -fsanitize, for example
# "address,undefined" or "thread". Empty builds without sanitizers.
set(DAUBWISE_SANITIZE "" CACHE STRING "Sanitizers to build with (address,undefined | thread)")
if(DAUBWISE_SANITIZE)
    message(STATUS "Daubwise: building with -fsanitize=${DAUBWISE_SANITIZE}")
    add_compile_options(-fsanitize=${DAUBWISE_SANITIZE} -fno-omit-frame-pointer -fno-sanitize-recover=all)
    add_link_options(-fsanitize=${DAUBWISE_SANITIZE})
endif()
