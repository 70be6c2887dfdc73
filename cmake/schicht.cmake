# SPDX-License-Identifier: GPL-3.0-or-later
# quirlbahn_schicht(TARGET LAYER): TARGET publishes the headers of LAYER, its own folder, and
# no other folder's, spelt "LAYER/name.h". Its include folder in the build tree holds one link,
# named LAYER, to that folder; so a target reaches a layer's headers only by linking the layer,
# and an include against the layers fails to compile (tests/schichten checks that it does).
function(quirlbahn_schicht target schicht)
    set(ordner ${PROJECT_BINARY_DIR}/schichten/${schicht})
    file(MAKE_DIRECTORY ${ordner})
    file(CREATE_LINK ${PROJECT_SOURCE_DIR}/${schicht} ${ordner}/${schicht} SYMBOLIC)
    target_include_directories(${target} PUBLIC ${ordner})
endfunction()
