// The groups of the members the flashes of a vapour and two liquids share (flash_state_members.def), as
// ZQ_FLASH_ROWS takes them.
#pragma once

#define ZQ_FLASH_OPTIONS 1
#define ZQ_FLASH_STATE 2
#define ZQ_FLASH_FACTORS 4
#define ZQ_FLASH_ALL 7
