#include "merge/tables/FusionPublication.h"

#include "declarations/studentlife/ServicePublication.h"
#include "foundation/rtl/Format.h"
#include "queries/schema/BaseXiBrv.h"
#include "tables/people/TableBrv_Eleve.h"
#include "tables/people/TableBrv_Professeur.h"
#include "tables/people/TableBrv_Responsable.h"
#include "tables/timetable/TableBrv_Calendrier.h"
#include "tables/timetable/TableBrv_Classe.h"
#include "tables/timetable/TableBrv_Groupe.h"
#include "tables/timetable/TableBrv_PartieDeClasse.h"
#include "tables/timetable/TableBrv_Salle.h"

TClassXiCS TFusionPublication::ClasseRessource(TypeGenreRessourceEx AGenre) {
    switch (AGenre) {
    case ProfesseurEx:
        return ClassOf<TXiProfesseur>();
    case GroupeEx:
        return ClassOf<TXiGroupe>();
    case ClasseEx:
        return ClassOf<TXiClasse>();
    case PartieEx:
        return ClassOf<TXiPartieDeClasse>();
    case SalleEx:
        return ClassOf<TXiSalle>();
    case EleveEx:
        return ClassOf<TXiEleve>();
    case ResponsableEx:
        return ClassOf<TXiResponsable>();
    default:
        return nullptr;
    }
}

void TFusionPublication::Republier(const TypePublication& APublication) {
    ComPtr<IServicePublication> service;
    GetServicePublication(FusionBases()->BaseXiDest()->ListeServices(), service);
    TypeDomaine semaines;
    semaines.AjouterIntervalle(1, uint32_t(NombreSemainesPublication));
    for (TypeGenrePublication genre : {gpTlxImpression, gpTlxHTML, gpTlxActualiseHTML}) {
        TypePublication cle = APublication;
        cle.GenrePublication = genre;
        try {
            if (const uint32_t existante = FTableDestT->IndexGenreRessourceCalendrier->Chercher(&cle, 0)) {
                const uint32_t numeros[] = {existante};
                service->ModifierDatesTableau(numeros, TDateTime(0), semaines, OOT_ContinuerSiErreur);
            } else {
                uint32_t cree = 0;
                service->Creer(cle.GenreRessourceEx, cle.NumeroRessource, genre, TDateTime(0), semaines,
                               cle.NumeroCalendrier, cree);
            }
        } catch (const std::exception&) {
            // Publishing again is a convenience: the merge goes on without it.
        }
    }
}

void TFusionPublication::FusionnerArticleType(uint32_t ANumeroSrc, const TypePublication& AArticle,
                                              ComPtr<IErreur>& AErreur) {
    AErreur = nullptr;
    TypePublication p = AArticle;
    const TClassXiCS ressource = ClasseRessource(p.GenreRessourceEx);
    if (!ressource || !FusionBases()->TranslaterCle(ressource, p.NumeroRessource, true) ||
        !FusionBases()->TranslaterCle(ClassOf<TXiCalendrier>(), p.NumeroCalendrier, false))
        return;
    TypePublication existante{};
    if (TrouverArticleDest(FTableDestT->IndexGenreRessourceCalendrier, ANumeroSrc, existante, p) != 0) {
        Republier(p);
        return;
    }
    try {
        ComPtr<IServicePublication> service;
        GetServicePublication(FusionBases()->BaseXiDest()->ListeServices(), service);
        uint32_t cree = 0;
        service->CreerSurModele(p, cree);
        if (cree != 0) CreerTranslationIdent(ANumeroSrc, cree);
    } catch (const Exception& e) {
        // A publication the service refuses is not merged: the run's errors say so, and why
        // (the run goes on).
        SignalerRefus(ANumeroSrc, Format(fusion_publication::RS_Publication, ANumeroSrc), e.Message(), AErreur);
    } catch (const std::exception& e) {
        SignalerRefus(ANumeroSrc, Format(fusion_publication::RS_Publication, ANumeroSrc), FromUtf8(e.what()), AErreur);
    }
}
