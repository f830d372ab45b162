#pragma once
// The display of the lower layers' message boxes (a failed assertion's dialog and its
// confirmations) in window mode: a plain Qt box, application-modal, with the style's buttons
// and icon and the labels the caller gives them. Plain rather than skinned, since it may have
// to show while the skinned windows are themselves failing.

#include "foundation/product/DialogueAssertion.h"

#include <utility>
#include <vector>

class QAbstractButton;
class QMessageBox;

// Shows the box and answers the identifier of the button chosen (IDYES, IDNO...), 0 when no
// box could be shown.
int32_t AfficherBoiteMessageQt(const String& ACaption, const String& AText, uint32_t AStyle, const TypeNomsBoutons& ANoms);

// The box made ready to show: its title, text, icon and buttons, each with its identifier.
std::vector<std::pair<QAbstractButton*, int32_t>> PreparerBoiteMessageQt(QMessageBox& ABoite, const String& ACaption,
                                                                        const String& AText, uint32_t AStyle,
                                                                        const TypeNomsBoutons& ANoms);
