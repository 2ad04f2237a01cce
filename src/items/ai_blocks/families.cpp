// The item families of the three analog-input blocks: the template's rows
// of each block's record.
#include "items/ai_blocks/ai_block.h"

Family aiBlock1Family() { return ai_blocks::aiBlockFamily<ai_blocks::kBlock1>("analog-input block 1"); }
Family aiBlock2Family() { return ai_blocks::aiBlockFamily<ai_blocks::kBlock2>("analog-input block 2"); }
Family aiBlock3Family() { return ai_blocks::aiBlockFamily<ai_blocks::kBlock3>("analog-input block 3"); }
