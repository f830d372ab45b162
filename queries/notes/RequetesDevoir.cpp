#include "queries/notes/RequetesDevoir.h"

#include "tables/marks/TableBrv_CoefficientGeneral.h"
#include "tables/marks/TableBrv_Devoir.h"
#include "tables/marks/TableBrv_PeriodeNotation.h"
#include "tables/marks/TableBrv_RelationDevoirService.h"
#include "tables/marks/TableBrv_RelationPeriodeNotationClasse.h"
#include "tables/timetable/TableBrv_Service.h"

#include <algorithm>

TLX_CLASS_IMPL(TRequetesDevoir)
TLX_CLASS_IMPL(TRequetesCoefficient)

void TRequetesDevoir::Collecter(uint32_t AService, uint8_t AOptions, const std::vector<uint32_t>* APeriodes,
                                bool ARelations, TypeEnsembleCardinal& AResultat) {
    TypeService service;
    if (!FServices->TryLireArticle(AService, service)) return;
    if (service.NumeroClasse == 0) {
        for (uint32_t fils : FServices->NumerosServicesFils(AService))
            Collecter(fils, AOptions, APeriodes, ARelations, AResultat);
        return;
    }
    std::vector<TypeRelationDevoirService> liens;
    std::vector<uint32_t> numeros;
    TypeRelationDevoirService lien;
    for (uint32_t n : FRelations->RelationsDuService(AService)) {
        if (!FRelations->TryLireArticle(n, lien)) continue;
        liens.push_back(lien);
        numeros.push_back(n);
    }
    auto listee = [APeriodes](uint32_t APeriode) {
        return APeriode != 0 && std::find(APeriodes->begin(), APeriodes->end(), APeriode) != APeriodes->end();
    };
    const bool pris = !APeriodes || std::any_of(liens.begin(), liens.end(), [&](const TypeRelationDevoirService& l) {
        return listee(l.NumeroPeriodeNotationPrincipale) || listee(l.NumeroPeriodeNotationSecondaire);
    });
    for (size_t i = 0; pris && i < liens.size(); ++i) {
        const TypeRelationDevoirService& l = liens[i];
        if (AOptions & DevoirsDesPeriodesOuvertes) {
            auto cloturee = [&](uint32_t APeriode) {
                return APeriode != 0 && FPeriodesClasses->NotesCloturees(APeriode, service.NumeroClasse);
            };
            if (cloturee(l.NumeroPeriodeNotationPrincipale) || cloturee(l.NumeroPeriodeNotationSecondaire)) continue;
        }
        AResultat.Add(ARelations ? numeros[i] : l.NumeroDevoir);
    }
    if (service.GenreService != GS_Matiere) return;
    if (AOptions & DevoirsDesSousServices)
        for (uint32_t sousService : FServices->EnsembleSousServices(AService))
            if (sousService != AService) Collecter(sousService, AOptions, APeriodes, ARelations, AResultat);
    if (AOptions & DevoirsDesServicesRattaches)
        for (uint32_t rattache : FServices->NumerosServicesRattaches(AService))
            if (rattache != AService) Collecter(rattache, AOptions, APeriodes, ARelations, AResultat);
}

TypeEnsembleCardinal TRequetesDevoir::DevoirsDuService(uint32_t AService, uint8_t AOptions,
                                                       const std::vector<uint32_t>* APeriodes) {
    TypeEnsembleCardinal r;
    Collecter(AService, AOptions, APeriodes, false, r);
    return r;
}

TypeEnsembleCardinal TRequetesDevoir::RelationsDevoirDuService(uint32_t AService, uint8_t AOptions,
                                                               const std::vector<uint32_t>* APeriodes) {
    TypeEnsembleCardinal r;
    Collecter(AService, AOptions, APeriodes, true, r);
    return r;
}

TypeEnsembleCardinal TRequetesDevoir::DevoirsDuGroupe(uint32_t AGroupe) {
    TypeEnsembleCardinal r;
    for (uint32_t service : FServices->NumerosServicesDuGroupe(AGroupe, true)) Collecter(service, 0, nullptr, false, r);
    return r;
}

bool TRequetesDevoir::ServiceSansDevoir(uint32_t AService) {
    const uint8_t options =
        FServices->NombreSousServices(AService) > 0 ? DevoirsDesSousServices | DevoirsDesServicesRattaches : 0;
    return DevoirsDuService(AService, options).Count() == 0;
}

TypeEnsembleCardinal TRequetesDevoir::DevoirsAvantLaDate(TDateTime ADate) {
    // Every assignment is looked at: numbers say nothing of dates (an assignment made late
    // may be dated early).
    TypeEnsembleCardinal r;
    TypeDevoir devoir;
    for (uint32_t n : *FDevoirs)
        if (FDevoirs->TryLireArticle(n, devoir) && devoir.DateDevoir < ADate) r.Add(n);
    return r;
}

uint32_t TRequetesCoefficient::Chercher(uint32_t AMatiere, uint32_t AJeu, uint32_t AClasse, uint32_t APeriode) const {
    TypeCoefficientGeneral cle{};
    cle.NumeroMatiere = AMatiere;
    cle.NumeroJeuCoefficient = AJeu;
    cle.NumeroClasse = AClasse;
    cle.NumeroPeriodeNotation = APeriode;
    return FCoefficients->IndexCle->Chercher(cle);
}

uint32_t TRequetesCoefficient::CoefficientGeneral(uint32_t AService, uint32_t ASimulation, uint32_t AJeu,
                                                  uint32_t APeriode) {
    uint32_t periode = APeriode;
    FPeriodes->PeriodeDeReference(periode);
    TypePeriodeNotation p;
    const bool utilisateur = FPeriodes->TryLireArticle(periode, p) && p.OrigineCreation == OCPN_Utilisateur;
    if (periode != FPeriodes->GetPeriodeOfficielle(PremierTrimestre) && !utilisateur) return 0;

    uint32_t service = AService;
    if (const uint32_t rattachement = FServices->NumeroServiceRattachement(service); rattachement != 0)
        service = rattachement;
    const uint32_t matiere = FServices->NumeroMatiereDuService(service);
    TypeService s;
    if (!FServices->TryLireArticle(service, s)) return 0;
    if (ASimulation != 0) {
        TypeCoefficientGeneral cle{};
        cle.NumeroMatiere = matiere;
        cle.NumeroSimulation = ASimulation;
        return FCoefficients->IndexMatiereSimulation->Chercher(cle, 2);
    }
    if (AJeu != 0) return s.NumeroClasse == 0 ? 0 : Chercher(matiere, AJeu, s.NumeroClasse, periode);
    if (s.NumeroClasse != 0) return Chercher(matiere, 0, s.NumeroClasse, periode);
    // A group service: the coefficient its child services share.
    uint32_t commun = 0;
    TypeCoefficientGeneral c{}, premier{};
    for (uint32_t fils : FServices->NumerosServicesFils(service)) {
        const uint32_t n = Chercher(FServices->NumeroMatiereDuService(fils), 0, FServices->NumeroClasseDuService(fils),
                                    periode);
        if (n == 0 || !FCoefficients->TryLireArticle(n, c)) return 0;
        if (commun == 0) {
            commun = n;
            premier = c;
        } else if (c.Coefficient != premier.Coefficient) {
            return 0;
        }
    }
    return commun;
}
