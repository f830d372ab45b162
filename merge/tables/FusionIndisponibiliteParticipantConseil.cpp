#include "merge/tables/FusionIndisponibiliteParticipantConseil.h"

#include "merge/CustomFusionBasesTlx.h"
#include "queries/schema/BaseXiBrv.h"
#include "tables/marks/TableBrv_SessionConseil.h"
#include "tables/people/TableBrv_Eleve.h"
#include "tables/people/TableBrv_Personnel.h"
#include "tables/people/TableBrv_Professeur.h"
#include "tables/people/TableBrv_Responsable.h"

void TFusionIndisponibiliteParticipantConseil::FusionnerArticleType(
    uint32_t ANumeroSrc, const TypeIndisponibiliteParticipantConseil& AArticle, ComPtr<IErreur>& AErreur) {
    AErreur = nullptr;
    TCustomFusionBasesTlx* fusion = fusion_tlx::Fusion(FusionBases());
    TypeIndisponibiliteParticipantConseil u = AArticle;
    TypeSessionConseil source{};
    fusion->BaseBrvSrc()->XiSessionConseil()->TryLireArticle(u.NumeroSession, source);
    TClassXiCS participant = nullptr;
    switch (u.GenreParticipant) {
    case PC_Professeur:
        participant = ClassOf<TXiProfesseur>();
        break;
    case PC_Eleve:
        participant = ClassOf<TXiEleve>();
        break;
    case PC_Responsable:
        participant = ClassOf<TXiResponsable>();
        break;
    case PC_Personnel:
        participant = ClassOf<TXiPersonnel>();
        break;
    }
    if (!participant || !fusion->TranslaterCle(ClassOf<TXiSessionConseil>(), u.NumeroSession, true) ||
        !fusion->TranslaterCle(participant, u.NumeroParticipant, true))
        return;
    TypeSessionConseil dest{};
    fusion->BaseBrvDest()->XiSessionConseil()->TryLireArticle(u.NumeroSession, dest);
    if (double(source.DateDebut) == 0 || source.DureeParJour == 0 || dest.DureeParJour == 0) return;
    if (!fusion->PlageCorrespondanteDansSessionConseil(source.DureeParJour, source.PlacesParSequence,
                                                       dest.DureeParJour, dest.PlacesParSequence,
                                                       source.DateDebut, u.PlaceDebut, u.PlaceFin))
        return;
    CreerArticleDest(ANumeroSrc, u, AErreur);
}
