#pragma once

// The values a menu template's attributes take from outside the inspector's
// own editors (the command line, a program): each kind is checked by the rules
// its editor applies, and a value that breaks them is refused with a reason
// instead of being dropped in silence.

#include "FlexiInspectorItems.h"

#include <QString>

namespace orvel {

// What `item` takes, as a phrase for a refusal: "a colour #RRGGBB or RRGGBB",
// "a number such as 4 or 1.5", "one of left, center, right", "any text".
QString AttributeAccepts(const TInspectoredItems& item);

// True when `text` is a value `item` takes as it stands: a colour of six
// hexadecimal digits (with or without "#"), a number by the inspector's
// decimal rules within its limits, one of a list's entries (unless manual
// entry is on), a text of the allowed characters.
bool AttributeValueFits(const TInspectoredItems& item, const QString& text);

// Sets the attribute a "NAME=VALUE" setting names (any letter case) among
// `attributes`. Empty when it was set; otherwise one line that says why not:
// the setting is malformed, no attribute has that name (the names there are
// follow), or the value is not one the attribute takes (and what it takes).
QString SetAttributeFromSetting(const TInspectorItemList& attributes, const QString& setting);

} // namespace orvel
