#include "services/schoollife/ServicesPassageInfirmerie.h"

#include "data/settings/ParametresBrv_Grille.h"
#include "queries/calendrier/RequetesPlaces.h"
#include "queries/eleves/RequetesCoursDEleve.h"
#include "queries/schema/BaseXiBrv.h"
#include "queries/viescolaire/RequetesPassageInfirmerie.h"
#include "services/people/ServicesPersonnes.h"
#include "services/schoollife/CadreVieScolaire.h"
#include "services/schoollife/SaisieGrilleAbsenceEleve.h"
#include "services/teaching/LiensModifies.h"
#include "tables/common/ExceptionsServices.h"
#include "tables/people/TableBrv_Eleve.h"
#include "tables/schoollife/TableBrv_ActeMedical.h"
#include "tables/schoollife/TableBrv_RelationActeMedicalPassageInfirmerie.h"
#include "tables/schoollife/TableBrv_RelationSymptomeMedicalPassageInfirmerie.h"
#include "tables/schoollife/TableBrv_SymptomeMedical.h"

#include <algorithm>
#include <cmath>
#include <vector>

TLX_CLASS_IMPL(TServicePassageInfirmerie)
TLX_CLASS_IMPL(TServiceRelationSymptomeMedicalPassageInfirmerie)
TLX_CLASS_IMPL(TServiceRelationActeMedicalPassageInfirmerie)

namespace {

// Times of visits are compared to the millisecond, as the grid's searches compare them.
int64_t MillisecondesPassage(TDateTime ADateHeure) {
    return std::llround(double(ADateHeure) * 86'400'000.0);
}

void VerifierLignePassage(const TypePassageInfirmerie& APassage) {
    TServiceBrivel::VerifierEnumeration(APassage.TypeIntervention, TII_Temporaire);
    TServiceBrivel::VerifierEnumeration(APassage.IssueIntervention, III_RetourDomicile);
}

// The grid's searches take signed places: a click beyond them is no place of the year.
void VerifierPlacePassage(uint32_t APlace) {
    if (APlace >= uint32_t(INT32_MAX)) TServiceBrivel::LeverContexteIncorrect();
}

} // namespace

// Visits ----------------------------------------------------------------------------------------

void TServicePassageInfirmerie::DeclarerProxies() {
    TBaseXiBrv* b = Base();
    TXiPassageInfirmerie* t = b->XiPassageInfirmerie();
    const TDeclarationService& d = IServicePassageInfirmerie::Declaration();
    EnregistrerService(d, TypesDeClientVieScolaire,
                       ParametresArticlesParNom(d,
                                                {{u"ANumeroPassageInfirmerie", t},
                                                 {u"ATableauPassagesInfirmerie", t},
                                                 {u"ANumeroCree", t},
                                                 {u"ATableauEleves", b->XiEleve()},
                                                 {u"ANumeroAccompagnateur", b->XiEleve()},
                                                 {u"ANumerosSymptomes", b->XiSymptomeMedical()},
                                                 {u"ANumerosActes", b->XiActeMedical()}},
                                                {{u"APassageInfirmerie", t}}));
}

void TServicePassageInfirmerie::CreerSurModele(TypePassageInfirmerie& APassage, uint32_t& ANumeroCree) {
    VerifierLignePassage(APassage);
    ANumeroCree = Base()->XiPassageInfirmerie()->CreerArticle(APassage);
}

void TServicePassageInfirmerie::ModifierSurModele(uint32_t N, TypePassageInfirmerie& APassage) {
    VerifierLignePassage(APassage);
    TXiPassageInfirmerie* t = Base()->XiPassageInfirmerie();
    TypePassageInfirmerie r = APassage;
    r.Ident = t->IdentDeNumeroVerifie(N);
    t->ModifierArticle(N, r);
}

void TServicePassageInfirmerie::ModifierHeureDepart(uint32_t N, const TDateTime& AHeureDepart) {
    ModifierLigneLue<TypePassageInfirmerie>(Base()->XiPassageInfirmerie(), N,
                                            [&](TypePassageInfirmerie& p) { p.HeureDepart = AHeureDepart; });
}

void TServicePassageInfirmerie::ModifierHeureRetour(uint32_t N, const TDateTime& AHeureRetour) {
    ModifierLigneLue<TypePassageInfirmerie>(Base()->XiPassageInfirmerie(), N,
                                            [&](TypePassageInfirmerie& p) { p.HeureRetour = AHeureRetour; });
}

void TServicePassageInfirmerie::ModifierAccompagnateur(uint32_t N, uint32_t ANumeroAccompagnateur) {
    Base()->XiEleve()->VerifierArticle(ANumeroAccompagnateur, true);
    ModifierLigneLue<TypePassageInfirmerie>(
        Base()->XiPassageInfirmerie(), N, [&](TypePassageInfirmerie& p) { p.NumeroAccompagnateur = ANumeroAccompagnateur; });
}

void TServicePassageInfirmerie::ModifierCommentaire(uint32_t N, const String& ACommentaire) {
    ModifierLigneLue<TypePassageInfirmerie>(Base()->XiPassageInfirmerie(), N,
                                            [&](TypePassageInfirmerie& p) { p.Commentaire = ACommentaire; });
}

void TServicePassageInfirmerie::ModifierHorsCours(uint32_t N, bool AHorsCours) {
    ModifierLigneLue<TypePassageInfirmerie>(Base()->XiPassageInfirmerie(), N,
                                            [&](TypePassageInfirmerie& p) { p.HorsCours = AHorsCours; });
}

void TServicePassageInfirmerie::ModifierTypeIntervention(uint32_t N, TypeTypeInterventionInfirmerie ATypeIntervention) {
    TServiceBrivel::VerifierEnumeration(ATypeIntervention, TII_Temporaire);
    ModifierLigneLue<TypePassageInfirmerie>(Base()->XiPassageInfirmerie(), N,
                                            [&](TypePassageInfirmerie& p) { p.TypeIntervention = ATypeIntervention; });
}

void TServicePassageInfirmerie::ModifierIssueIntervention(uint32_t N,
                                                          TypeIssueInterventionInfirmerie AIssueIntervention) {
    TServiceBrivel::VerifierEnumeration(AIssueIntervention, III_RetourDomicile);
    ModifierLigneLue<TypePassageInfirmerie>(Base()->XiPassageInfirmerie(), N,
                                            [&](TypePassageInfirmerie& p) { p.IssueIntervention = AIssueIntervention; });
}

void TServicePassageInfirmerie::ModifierConfidentialiteCommentaireInfirmerie(uint32_t N, bool AConfidentiel) {
    ModifierLigneLue<TypePassageInfirmerie>(Base()->XiPassageInfirmerie(), N,
                                            [&](TypePassageInfirmerie& p) { p.Confidentiel = AConfidentiel; });
}

void TServicePassageInfirmerie::ModifierPublicationWeb(uint32_t N, bool APublicationWeb) {
    ModifierLigneLue<TypePassageInfirmerie>(Base()->XiPassageInfirmerie(), N,
                                            [&](TypePassageInfirmerie& p) { p.PublicationWeb = APublicationWeb; });
}

void TServicePassageInfirmerie::AjouterSymptomesMedicaux(uint32_t N, std::span<const uint32_t> ASymptomes) {
    TXiRelationSymptomeMedicalPassageInfirmerie* liens = Base()->XiRelationSymptomeMedicalPassageInfirmerie();
    for (uint32_t s : ASymptomes) {
        if (liens->ChercherSymptomeDuPassage(N, s) != 0) continue;
        ComPtr<IServiceRelationSymptomeMedicalPassageInfirmerie> service;
        GetServiceRelationSymptomeMedicalPassageInfirmerie(GetListeProxiesServices(), service);
        uint32_t cree = 0;
        service->CreerSymptomeMedicalPassageInfirmerie(N, s, cree);
    }
}

void TServicePassageInfirmerie::SupprimerSymptomesMedicaux(uint32_t N, std::span<const uint32_t> ASymptomes) {
    TXiRelationSymptomeMedicalPassageInfirmerie* liens = Base()->XiRelationSymptomeMedicalPassageInfirmerie();
    for (uint32_t s : ASymptomes) {
        const uint32_t lien = liens->ChercherSymptomeDuPassage(N, s);
        if (lien == 0) continue;
        ComPtr<IServiceRelationSymptomeMedicalPassageInfirmerie> service;
        GetServiceRelationSymptomeMedicalPassageInfirmerie(GetListeProxiesServices(), service);
        service->SupprimerSymptomeMedicalPassageInfirmerie(lien);
    }
}

void TServicePassageInfirmerie::AjouterActesMedicaux(uint32_t N, std::span<const uint32_t> AActes) {
    TXiRelationActeMedicalPassageInfirmerie* liens = Base()->XiRelationActeMedicalPassageInfirmerie();
    for (uint32_t a : AActes) {
        if (liens->ChercherActeDuPassage(N, a) != 0) continue;
        ComPtr<IServiceRelationActeMedicalPassageInfirmerie> service;
        GetServiceRelationActeMedicalPassageInfirmerie(GetListeProxiesServices(), service);
        uint32_t cree = 0;
        service->CreerActeMedicalPassageInfirmerie(N, a, cree);
    }
}

void TServicePassageInfirmerie::SupprimerActesMedicaux(uint32_t N, std::span<const uint32_t> AActes) {
    TXiRelationActeMedicalPassageInfirmerie* liens = Base()->XiRelationActeMedicalPassageInfirmerie();
    for (uint32_t a : AActes) {
        const uint32_t lien = liens->ChercherActeDuPassage(N, a);
        if (lien == 0) continue;
        ComPtr<IServiceRelationActeMedicalPassageInfirmerie> service;
        GetServiceRelationActeMedicalPassageInfirmerie(GetListeProxiesServices(), service);
        service->SupprimerActeMedicalPassageInfirmerie(lien);
    }
}

void TServicePassageInfirmerie::Supprimer(uint32_t N) {
    TBaseXiBrv* b = Base();
    b->XiPassageInfirmerie()->VerifierArticle(N, false);
    VerifierSuppressionAutorisee(b->XiPassageInfirmerie(), N);
    EnTransaction([&] {
        const std::vector<uint32_t> symptomes = b->XiRelationSymptomeMedicalPassageInfirmerie()->SymptomesDuPassage(N);
        if (!symptomes.empty()) {
            ComPtr<IServiceRelationSymptomeMedicalPassageInfirmerie> service;
            GetServiceRelationSymptomeMedicalPassageInfirmerie(GetListeProxiesServices(), service);
            service->SupprimerTableauPassageSymptomes(symptomes, OOT_AnnulerSiErreur);
        }
        const std::vector<uint32_t> actes = b->XiRelationActeMedicalPassageInfirmerie()->ActesDuPassage(N);
        if (!actes.empty()) {
            ComPtr<IServiceRelationActeMedicalPassageInfirmerie> service;
            GetServiceRelationActeMedicalPassageInfirmerie(GetListeProxiesServices(), service);
            service->SupprimerTableauPassageActes(actes, OOT_AnnulerSiErreur);
        }
        b->XiPassageInfirmerie()->Supprimer(N);
    });
}

ComPtr<IResultat> TServicePassageInfirmerie::SupprimerTableau(std::span<const uint32_t> ANumeros,
                                                              TypeOptionOperationTableau AOption) {
    if (AOption > OOT_ContinuerSiErreurRetourSucces) LeverContexteIncorrect();
    return ExecuterTableauParElement(Base()->XiPassageInfirmerie(), true, ANumeros, AOption, CT_ToutesExceptions,
                                     [&](uint32_t n) { Supprimer(n); });
}

// Grid entry --------------------------------------------------------------------------------------

void TServicePassageInfirmerie::GererSaisiePourLesEleves(std::span<const uint32_t> ATableauEleves, uint32_t APlace,
                                                         uint32_t APlaceFinTheorique) {
    TBaseXiBrv* b = Base();
    EnTransaction([&] {
        VerifierPlacePassage(APlace);
        const uint32_t fin = APlaceFinTheorique == 0 || APlaceFinTheorique < APlace ? APlace : APlaceFinTheorique;
        TUtilitaireBrvSaisieGrilleAbsenceEleve analyse(b, ATableauEleves, TR_Infirmerie, APlace, fin);
        analyse.Analyse();
        if (!analyse.DesElevesPeuventEtreTraites()) return;
        std::vector<uint32_t> eleves;
        analyse.ElevesATraiter(eleves);
        const int32_t place = int32_t(APlace);
        const TDateTime debut = b->RequetesPlaces()->DateHeurePlace(place, false);
        const TDateTime finPlace = b->RequetesPlaces()->DateHeurePlace(place, true);
        TRequetesPassageInfirmerie* requetes = b->RequetesPassageInfirmerie();

        // A click on visits only changes or removes them: nobody gets a new one.
        if (requetes->UnElevePasseALInfirmerieALaPlace(eleves, place)) {
            for (uint32_t e : eleves) {
                b->XiEleve()->VerifierArticle(e, false);
                if (const uint32_t v = requetes->PassageInfirmerieALaPlace(e, place); v != 0)
                    BasculerPassage(v, debut);
            }
            return;
        }
        for (uint32_t e : eleves) {
            b->XiEleve()->VerifierArticle(e, false);
            SaisirPassageDeLEleve(e, APlace, debut, finPlace);
        }
    });
}

void TServicePassageInfirmerie::BasculerPassage(uint32_t AVisite, TDateTime ADebut) {
    TypePassageInfirmerie v{};
    if (!Base()->XiPassageInfirmerie()->TryLireArticle(AVisite, v)) return;
    const int64_t s = MillisecondesPassage(ADebut), depart = MillisecondesPassage(v.HeureDepart),
                  retour = MillisecondesPassage(v.HeureRetour);
    if (s == depart)
        Supprimer(AVisite); // clicking the first place of a visit again removes it
    else if (s < depart)
        ModifierHeureDepart(AVisite, ADebut);
    else if (s != retour)
        ModifierHeureRetour(AVisite, ADebut); // the visit now ends where the clicked place starts
}

void TServicePassageInfirmerie::SaisirPassageDeLEleve(uint32_t AEleve, uint32_t APlace, TDateTime ADebut,
                                                      TDateTime AFin) {
    TBaseXiBrv* b = Base();
    TRequetesPassageInfirmerie* requetes = b->RequetesPassageInfirmerie();
    TRequetesCoursDEleve* coursDEleve = b->RequetesCoursDEleve();
    TXiPassageInfirmerie* t = b->XiPassageInfirmerie();
    const int32_t place = int32_t(APlace);

    // Only visits of the same course are joined, and never across the start of a day (unless the
    // place is in the afternoon, whose first place follows the morning's) nor across its end.
    const uint32_t cours = coursDEleve->CoursDeLEleveALaPlace(AEleve, place);
    uint32_t avant = 0, apres = 0;
    if (cours != 0) {
        uint32_t semaine = 0;
        bool ouvre = false;
        const uint32_t rang = b->RequetesPlaces()->PlaceCoursDeLaPlaceAnnee(place, semaine, ouvre);
        const uint32_t parJour = b->ParametresGrille()->PlacesParJour();
        const bool premiereDuJour = parJour == 0 || rang % parJour == 0;
        const bool derniereDuJour = parJour == 0 || (rang + 1) % parJour == 0;
        if (APlace > 0 && (!premiereDuJour || b->RequetesPlaces()->EstPlaceAnneeApresMidi(place)) &&
            coursDEleve->CoursDeLEleveALaPlace(AEleve, place - 1) == cours)
            avant = requetes->PassageInfirmerieALaPlace(AEleve, place - 1);
        if (!derniereDuJour && coursDEleve->CoursDeLEleveALaPlace(AEleve, place + 1) == cours)
            apres = requetes->PassageInfirmerieALaPlace(AEleve, place + 1);
    }
    if (avant != 0 || apres != 0) {
        TypePassageInfirmerie p{}, n{};
        const bool lueAvant = avant != 0 && t->TryLireArticle(avant, p);
        const bool lueApres = apres != 0 && t->TryLireArticle(apres, n);
        if (lueAvant && lueApres) {
            ModifierHeureRetour(avant, n.HeureRetour);
            FusionnerPassageDans(avant, apres);
        } else if (lueAvant) {
            ModifierHeureRetour(avant, AFin);
        } else if (lueApres) {
            ModifierHeureDepart(apres, ADebut);
        }
        return;
    }

    // One visit over the rest of the pupil's course, the visits it overlaps merged into it.
    int32_t restantes = 1;
    uint32_t coursRestant = 0, semaine = 0;
    requetes->PlacesRestantesDuCoursDeLEleve(AEleve, place, restantes, coursRestant, semaine);
    const TDateTime fin(double(ADebut) +
                       double(b->ParametresGrille()->DureeDeNPlaces(uint32_t(std::max(restantes, 1)))));
    const std::vector<uint32_t> chevauchants = t->PassagesDEleveEntre(AEleve, ADebut, fin);
    if (chevauchants.empty()) {
        TypePassageInfirmerie p{};
        t->RemplirArticleDefaut(p);
        p.NumeroEleve = AEleve;
        p.HeureDepart = ADebut;
        p.HeureRetour = fin;
        uint32_t cree = 0;
        CreerSurModele(p, cree);
        return;
    }
    ModifierHeureDepart(chevauchants.front(), ADebut);
    ModifierHeureRetour(chevauchants.front(), fin);
    for (size_t k = 1; k < chevauchants.size(); ++k) FusionnerPassageDans(chevauchants.front(), chevauchants[k]);
}

void TServicePassageInfirmerie::FusionnerPassageDans(uint32_t AGardee, uint32_t AFusionnee) {
    TBaseXiBrv* b = Base();
    // What the nurse noted on the visit that goes is not lost with it.
    std::vector<uint32_t> symptomes, actes;
    TXiRelationSymptomeMedicalPassageInfirmerie* liensSymptomes = b->XiRelationSymptomeMedicalPassageInfirmerie();
    for (uint32_t l : liensSymptomes->SymptomesDuPassage(AFusionnee)) {
        TypeRelationSymptomeMedicalPassageInfirmerie lien{};
        if (liensSymptomes->TryLireArticle(l, lien)) symptomes.push_back(lien.NumeroSymptomeMedical);
    }
    TXiRelationActeMedicalPassageInfirmerie* liensActes = b->XiRelationActeMedicalPassageInfirmerie();
    for (uint32_t l : liensActes->ActesDuPassage(AFusionnee)) {
        TypeRelationActeMedicalPassageInfirmerie lien{};
        if (liensActes->TryLireArticle(l, lien)) actes.push_back(lien.NumeroActeMedical);
    }
    AjouterSymptomesMedicaux(AGardee, symptomes);
    AjouterActesMedicaux(AGardee, actes);
    Supprimer(AFusionnee);
}

// Links of a visit --------------------------------------------------------------------------------

void TServiceRelationSymptomeMedicalPassageInfirmerie::DeclarerProxies() {
    TBaseXiBrv* b = Base();
    TXiRelationSymptomeMedicalPassageInfirmerie* t = b->XiRelationSymptomeMedicalPassageInfirmerie();
    const TDeclarationService& d = IServiceRelationSymptomeMedicalPassageInfirmerie::Declaration();
    EnregistrerService(d, TypesDeClientVieScolaire,
                       ParametresArticlesParNom(d,
                                                {{u"ANumeroRelationSymptomeMedicalPassageInfirmerie", t},
                                                 {u"ATableauRelations", t},
                                                 {u"ANumeroCree", t},
                                                 {u"ANumeroPassageInfirmerie", b->XiPassageInfirmerie()},
                                                 {u"ANumeroSymptomeMedical", b->XiSymptomeMedical()}},
                                                {}));
}

void TServiceRelationSymptomeMedicalPassageInfirmerie::CreerSymptomeMedicalPassageInfirmerie(uint32_t APassage,
                                                                                         uint32_t ASymptome,
                                                                                         uint32_t& ANumeroCree) {
    TXiRelationSymptomeMedicalPassageInfirmerie* t = Base()->XiRelationSymptomeMedicalPassageInfirmerie();
    TypeRelationSymptomeMedicalPassageInfirmerie r{};
    t->RemplirArticleDefaut(r);
    r.NumeroPassageInfirmerie = APassage;
    r.NumeroSymptomeMedical = ASymptome;
    ANumeroCree = t->CreerArticle(r);
}

void TServiceRelationSymptomeMedicalPassageInfirmerie::SupprimerSymptomeMedicalPassageInfirmerie(uint32_t N) {
    TXiRelationSymptomeMedicalPassageInfirmerie* t = Base()->XiRelationSymptomeMedicalPassageInfirmerie();
    TypeRelationSymptomeMedicalPassageInfirmerie r{};
    t->LireArticle(N, r);
    t->Supprimer(N);
}

ComPtr<IResultat> TServiceRelationSymptomeMedicalPassageInfirmerie::SupprimerTableauPassageSymptomes(
    std::span<const uint32_t> ANumeros, TypeOptionOperationTableau AOption) {
    return ExecuterTableauDeLiens(*this, Base()->XiRelationSymptomeMedicalPassageInfirmerie(), true, ANumeros,
                                  AOption, true, [&](uint32_t n) { SupprimerSymptomeMedicalPassageInfirmerie(n); });
}

void TServiceRelationActeMedicalPassageInfirmerie::DeclarerProxies() {
    TBaseXiBrv* b = Base();
    TXiRelationActeMedicalPassageInfirmerie* t = b->XiRelationActeMedicalPassageInfirmerie();
    const TDeclarationService& d = IServiceRelationActeMedicalPassageInfirmerie::Declaration();
    EnregistrerService(d, TypesDeClientVieScolaire,
                       ParametresArticlesParNom(d,
                                                {{u"ANumeroRelationActeMedicalPassageInfirmerie", t},
                                                 {u"ATableauRelations", t},
                                                 {u"ANumeroCree", t},
                                                 {u"ANumeroPassageInfirmerie", b->XiPassageInfirmerie()},
                                                 {u"ANumeroActeMedical", b->XiActeMedical()}},
                                                {}));
}

void TServiceRelationActeMedicalPassageInfirmerie::CreerActeMedicalPassageInfirmerie(uint32_t APassage,
                                                                                 uint32_t AActe,
                                                                                 uint32_t& ANumeroCree) {
    TXiRelationActeMedicalPassageInfirmerie* t = Base()->XiRelationActeMedicalPassageInfirmerie();
    TypeRelationActeMedicalPassageInfirmerie r{};
    t->RemplirArticleDefaut(r);
    r.NumeroPassageInfirmerie = APassage;
    r.NumeroActeMedical = AActe;
    ANumeroCree = t->CreerArticle(r);
}

void TServiceRelationActeMedicalPassageInfirmerie::SupprimerActeMedicalPassageInfirmerie(uint32_t N) {
    TXiRelationActeMedicalPassageInfirmerie* t = Base()->XiRelationActeMedicalPassageInfirmerie();
    TypeRelationActeMedicalPassageInfirmerie r{};
    t->LireArticle(N, r);
    t->Supprimer(N);
}

ComPtr<IResultat> TServiceRelationActeMedicalPassageInfirmerie::SupprimerTableauPassageActes(
    std::span<const uint32_t> ANumeros, TypeOptionOperationTableau AOption) {
    return ExecuterTableauDeLiens(*this, Base()->XiRelationActeMedicalPassageInfirmerie(), true, ANumeros, AOption,
                                  true, [&](uint32_t n) { SupprimerActeMedicalPassageInfirmerie(n); });
}
