#pragma once
// The print engine's failures, whose kind decides what the user sees: an interruption asked by
// the user is silent, an announced problem (no data, a page too small for the grids) is shown
// as a message, a printable's own error is absorbed by the report.

#include "foundation/rtl/Exceptions.h"

// Print abandoned without message.
TLX_DECLARE_EXCEPTION(EAbortImpression, EAbort)
// Raised by a printable to give up the current source; the report goes on with the next one.
TLX_DECLARE_EXCEPTION(EAbortImpressionSource, EAbortImpression)
TLX_DECLARE_EXCEPTION(EExceptionImpression, Exception)
// The user asked to stop.
TLX_DECLARE_EXCEPTION(EExceptionImpressionInterruption, EExceptionImpression)
// A problem whose message is meant for the user.
TLX_DECLARE_EXCEPTION(EExceptionImpressionAnnoncee, EExceptionImpression)
// An error of one printable part, absorbed by the report.
TLX_DECLARE_EXCEPTION(EExceptionImpressionErreur, EExceptionImpressionAnnoncee)

class EExceptionImpressionAucuneDonnee : public EExceptionImpressionAnnoncee {
    TLX_EXCEPTION(EExceptionImpressionAucuneDonnee, EExceptionImpressionAnnoncee)
public:
    EExceptionImpressionAucuneDonnee();
};

namespace impression_messages {
inline constexpr const char16_t* RS_AucuneDonnee = u"Aucune donnée à imprimer !";
inline constexpr const char16_t* RS_Interruption = u"Interruption impression utilisateur";
inline constexpr const char16_t* RS_BlocVerrouille = u"Bloc verrouillé demandé pour impression";
inline constexpr const char16_t* RS_ZoneTropPetite =
    u"La zone d'impression déterminée par les paramètres d'impression (taille de police, marges ...) n'est pas "
    u"suffisamment grande pour imprimer les grilles d'emplois du temps définies.";
} // namespace impression_messages

class TExceptionImpression {
public:
    TExceptionImpression() = delete;
    // True when the exception is dealt with (shown or silent), False when the caller must pass
    // it on: an interruption or a printable's error shows nothing, any other announced problem
    // shows its message without title; any other exception is the caller's.
    static bool Traiter(const std::exception& E);
};
