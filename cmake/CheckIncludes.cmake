# Fails when one of FILES includes a header of ours that lies in none of the VISIBLE folders.

list(JOIN VISIBLE "|" folders)
foreach(file IN LISTS FILES)
    file(STRINGS ${file} includes REGEX "^#include \"")
    list(FILTER includes EXCLUDE REGEX "^#include \"((${folders})/[^.]+\\.h|[^/]+\\.moc)\"")
    foreach(include IN LISTS includes)
        message(SEND_ERROR "${file}: ${include} is outside the folders that this one uses")
    endforeach()
endforeach()
