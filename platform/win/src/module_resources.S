/* The module's resources, built by the resource generator, in a section of
   their own that a host finds by name in the module file. */
    .section .dtmrsrc, "a"
    .balign 16
    .globl dtm_module_resources
    .hidden dtm_module_resources
    .type dtm_module_resources, @object
dtm_module_resources:
    .incbin DTM_RESOURCE_BLOB
    .size dtm_module_resources, . - dtm_module_resources

    .section .note.GNU-stack, "", @progbits
