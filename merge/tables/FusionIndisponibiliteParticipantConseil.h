#pragma once
// The unavailabilities of a council participant (a teacher, pupil, guardian or staff member)
// within a session, converted from the source session's places to the destination session's.
// One whose source session has no start date or day length, whose destination session has no
// day length, whose participant is of another kind, or whose places have no destination, is
// left out without error.

#include "merge/FusionBases.h"
#include "tables/marks/TableBrv_IndisponibiliteParticipantConseil.h"

class TFusionIndisponibiliteParticipantConseil
    : public TFusionTable<TypeIndisponibiliteParticipantConseil, TXiIndisponibiliteParticipantConseil> {
public:
    explicit TFusionIndisponibiliteParticipantConseil(TypeModesFusion AModes) : TFusionTable(AModes) {}

    void FusionnerArticleType(uint32_t ANumeroSrc, const TypeIndisponibiliteParticipantConseil& AArticle,
                              ComPtr<IErreur>& AErreur) override;
};
