#include "services/schoollife/ServiceRetard.h"

#include "data/settings/ParametresBrv_AbsenceEleve.h"
#include "declarations/studentlife/ServicesDossiers.h"
#include "queries/calendrier/RequetesPlaces.h"
#include "queries/schema/BaseXiBrv.h"
#include "services/people/ServicesPersonnes.h"
#include "services/schoollife/CadreVieScolaire.h"
#include "services/schoollife/SaisieGrilleAbsenceEleve.h"
#include "services/schoollife/ServicesConvocationVieScolaire.h"
#include "services/teaching/LiensModifies.h"
#include "tables/people/TableBrv_Eleve.h"
#include "tables/people/TableBrv_Professeur.h"
#include "tables/schoollife/TableBrv_ConvocationVieScolaireEvenement.h"
#include "tables/schoollife/TableBrv_ElementDossier.h"
#include "tables/schoollife/TableBrv_LettreType.h"
#include "tables/schoollife/TableBrv_MotifRetard.h"
#include "tables/schoollife/TableBrv_Punition.h"
#include "tables/schoollife/TableBrv_SMSType.h"

#include <algorithm>

TLX_CLASS_IMPL(TServiceRetard)

void TServiceRetard::DeclarerProxies() {
    TBaseXiBrv* b = Base();
    TXiRetard* t = b->XiRetard();
    const TDeclarationService& d = IServiceRetard::Declaration();
    EnregistrerService(d, TypesDeClientVieScolaire,
                       ParametresArticlesParNom(d,
                                                {{u"ANumeroRetard", t},
                                                 {u"ATableauRetards", t},
                                                 {u"ANumeroCree", t},
                                                 {u"ATableauEleves", b->XiEleve()},
                                                 {u"ANumeroEleve", b->XiEleve()},
                                                 {u"ANumeroMotif", b->XiMotifRetard()},
                                                 {u"ANumeroProfesseur", b->XiProfesseur()},
                                                 {u"ANumeroLettreType", b->XiLettreType()},
                                                 {u"ANumeroLettreTypeEntreprise", b->XiLettreType()},
                                                 {u"ANumeroSMSType", b->XiSMSType()},
                                                 {u"ANumeroPunition", b->XiPunition()}},
                                                {{u"ARetard", t}}));
}

template <class F>
void TServiceRetard::ModifierRetard(uint32_t ANumero, F&& AChangement) {
    ModifierLigneLue<TypeRetard>(Base()->XiRetard(), ANumero, std::forward<F>(AChangement));
}

ComPtr<IResultat> TServiceRetard::Tableau(std::span<const uint32_t> ANumeros,
                                          TypeOptionOperationTableau AOption,
                                          const std::function<void(uint32_t)>& AOperation,
                                          bool ASuppression) {
    return ExecuterTableauDeLiens(*this, Base()->XiRetard(), ASuppression, ANumeros, AOption, true,
                                  AOperation);
}

uint32_t TServiceRetard::LettreTypeDuMotif(uint32_t ANumeroMotif) {
    TBaseXiBrv* b = Base();
    if (ANumeroMotif != 0) {
        TypeMotifRetard m;
        b->XiMotifRetard()->LireArticle(ANumeroMotif, m);
        return m.NumeroLettreType;
    }
    return NumeroModeleDIdent(
        b->XiLettreType(), b->ParametresAbsenceEleve()->ModelesMotifInconnu().LettreTypeRetardDeMotifInconnu);
}

// Creation --------------------------------------------------------------------------------------

void TServiceRetard::CreerSurModele(TypeRetard& ARetard, uint32_t& ANumeroCree) {
    TBaseXiBrv* b = Base();
    EnTransaction([&] {
        ARetard.NumeroPunition = 0;
        ANumeroCree = b->XiRetard()->CreerArticle(ARetard);
        if (ANumeroCree != 0) CreerSuiviDeLElement(*this, b, GAR_Retard, ANumeroCree);
    });
}

void TServiceRetard::Creer(uint32_t ANumeroEleve, uint32_t APlace, uint32_t ANumeroMotif, uint32_t ADuree,
                           uint32_t ANumeroProfesseur, uint32_t& ANumeroCree) {
    TBaseXiBrv* b = Base();
    EnTransaction([&] {
        b->XiEleve()->VerifierArticle(ANumeroEleve, false);
        b->XiProfesseur()->VerifierArticle(ANumeroProfesseur, true);
        b->XiMotifRetard()->VerifierArticle(ANumeroMotif, true);
        TypeRetard r{};
        b->XiRetard()->RemplirArticleDefaut(r);
        r.NumeroEleve = ANumeroEleve;
        r.Place = APlace;
        r.NumeroMotif = ANumeroMotif;
        r.NumeroLettreType = LettreTypeDuMotif(ANumeroMotif);
        if (EleveJoignableParSMS(b, ANumeroEleve)) {
            if (ANumeroMotif != 0) {
                TypeMotifRetard m;
                b->XiMotifRetard()->LireArticle(ANumeroMotif, m);
                r.NumeroSMSType = m.NumeroSMSType;
            } else {
                r.NumeroSMSType = NumeroModeleDIdent(
                    b->XiSMSType(),
                    b->ParametresAbsenceEleve()->ModelesMotifInconnu().SMSTypeRetardDeMotifInconnu);
            }
        }
        r.DateEcheance = r.NumeroLettreType != 0 ? 1.0 : 0.0;
        r.Duree = ADuree;
        r.NumeroProfesseur = ANumeroProfesseur;
        r.NumeroPunition = 0;
        ANumeroCree = b->XiRetard()->CreerArticle(r);
        if (ANumeroCree != 0) CreerSuiviDeLElement(*this, b, GAR_Retard, ANumeroCree);
    });
}

void TServiceRetard::GererPourLesEleves(std::span<const uint32_t> ATableauEleves, uint32_t APlace,
                                        uint32_t ANumeroMotif, uint32_t ADuree, uint32_t ANumeroProfesseur) {
    TBaseXiBrv* b = Base();
    TXiRetard* t = b->XiRetard();
    EnTransaction([&] {
        b->XiProfesseur()->VerifierArticle(ANumeroProfesseur, true);
        b->XiMotifRetard()->VerifierArticle(ANumeroMotif, true);
        TUtilitaireBrvSaisieGrilleAbsenceEleve analyse(b, ATableauEleves, TR_Retard, APlace, APlace);
        analyse.Analyse();
        if (!analyse.DesElevesPeuventEtreTraites()) return;
        std::vector<uint32_t> eleves;
        analyse.ElevesATraiter(eleves);
        std::vector<uint32_t> existants = t->RetardsDElevesALaPlace(eleves, APlace);
        uint32_t cree = 0;
        if (existants.empty()) {
            for (uint32_t e : eleves) {
                b->XiEleve()->VerifierArticle(e, false);
                Creer(e, APlace, ANumeroMotif, ADuree, ANumeroProfesseur, cree);
            }
            return;
        }
        uint32_t motif = 0, duree = 0;
        if (t->MotifCommunDesRetards(eleves, APlace, motif) &&
            t->DureeCommuneDesRetards(eleves, APlace, duree) && existants.size() == eleves.size() &&
            motif == ANumeroMotif && duree == ADuree) {
            std::sort(existants.begin(), existants.end());
            SupprimerTableau(existants, OOT_AnnulerSiErreur);
            return;
        }
        for (uint32_t e : eleves) {
            b->XiEleve()->VerifierArticle(e, false);
            const uint32_t n = t->RetardDEleveALaPlace(e, APlace);
            if (n == 0) {
                Creer(e, APlace, ANumeroMotif, ADuree, ANumeroProfesseur, cree);
                continue;
            }
            TypeRetard r;
            t->LireArticle(n, r);
            if (r.NumeroMotif != ANumeroMotif || r.Duree != ADuree) {
                r.NumeroMotif = ANumeroMotif;
                r.Duree = ADuree;
                Modifier(n, r);
            }
        }
    });
}

// Setters -----------------------------------------------------------------------------------------

void TServiceRetard::Modifier(uint32_t ANumero, TypeRetard& ARetard) {
    TXiRetard* t = Base()->XiRetard();
    TypeRetard r = ARetard;
    r.Ident = t->IdentDeNumeroVerifie(ANumero);
    if (r.Ident == 0) t->VerifierArticle(ANumero, false);
    t->ModifierArticle(ANumero, r);
}

void TServiceRetard::ModifierPlace(uint32_t N, uint32_t APlace) {
    ModifierRetard(N, [&](TypeRetard& r) { r.Place = APlace; });
}
void TServiceRetard::ModifierDuree(uint32_t N, uint32_t ADuree) {
    ModifierRetard(N, [&](TypeRetard& r) { r.Duree = ADuree; });
}
void TServiceRetard::ModifierReglement(uint32_t N, bool ARegle) {
    ModifierRetard(N, [&](TypeRetard& r) { r.Regle = ARegle; });
}
ComPtr<IResultat> TServiceRetard::ModifierReglementTableau(std::span<const uint32_t> N, bool AReglee,
                                                           TypeOptionOperationTableau AOption) {
    return Tableau(N, AOption, [&](uint32_t n) { ModifierReglement(n, AReglee); });
}
void TServiceRetard::ModifierMotifRetard(uint32_t N, uint32_t ANumeroMotif) {
    Base()->XiMotifRetard()->VerifierArticle(ANumeroMotif, true);
    ModifierRetard(N, [&](TypeRetard& r) {
        r.NumeroMotif = ANumeroMotif;
        r.NumeroLettreType = LettreTypeDuMotif(ANumeroMotif);
        r.DateEcheance = r.NumeroLettreType != 0 ? 1.0 : 0.0;
    });
}
ComPtr<IResultat> TServiceRetard::ModifierMotifTableau(std::span<const uint32_t> N, uint32_t ANumeroMotif,
                                                       TypeOptionOperationTableau AOption) {
    return Tableau(N, AOption, [&](uint32_t n) { ModifierMotifRetard(n, ANumeroMotif); });
}
void TServiceRetard::ModifierLettreType(uint32_t N, uint32_t ANumeroLettreType) {
    Base()->XiLettreType()->VerifierArticle(ANumeroLettreType, true);
    ModifierRetard(N, [&](TypeRetard& r) { r.NumeroLettreType = ANumeroLettreType; });
}
ComPtr<IResultat> TServiceRetard::ModifierLettreTypeTableau(std::span<const uint32_t> N,
                                                            uint32_t ANumeroLettreType,
                                                            TypeOptionOperationTableau AOption) {
    return Tableau(N, AOption, [&](uint32_t n) { ModifierLettreType(n, ANumeroLettreType); });
}
void TServiceRetard::ModifierLettreTypeEntreprise(uint32_t N, uint32_t ANumeroLettreTypeEntreprise) {
    Base()->XiLettreType()->VerifierArticle(ANumeroLettreTypeEntreprise, true);
    ModifierRetard(N, [&](TypeRetard& r) { r.NumeroLettreTypeEntreprise = ANumeroLettreTypeEntreprise; });
}
ComPtr<IResultat> TServiceRetard::ModifierLettreTypeEntrepriseTableau(std::span<const uint32_t> N,
                                                                      uint32_t ANumeroLettreTypeEntreprise,
                                                                      TypeOptionOperationTableau AOption) {
    return Tableau(N, AOption,
                   [&](uint32_t n) { ModifierLettreTypeEntreprise(n, ANumeroLettreTypeEntreprise); });
}
void TServiceRetard::ModifierSMSType(uint32_t N, uint32_t ANumeroSMSType) {
    Base()->XiSMSType()->VerifierArticle(ANumeroSMSType, true);
    ModifierRetard(N, [&](TypeRetard& r) { r.NumeroSMSType = ANumeroSMSType; });
}
ComPtr<IResultat> TServiceRetard::ModifierSMSTypeTableau(std::span<const uint32_t> N, uint32_t ANumeroSMSType,
                                                         TypeOptionOperationTableau AOption) {
    return Tableau(N, AOption, [&](uint32_t n) { ModifierSMSType(n, ANumeroSMSType); });
}
void TServiceRetard::ModifierEnvoyerSMS(uint32_t N, bool AEnvoyerSMS) {
    ModifierRetard(N, [&](TypeRetard& r) { r.EnvoyerSMS = AEnvoyerSMS; });
}
ComPtr<IResultat> TServiceRetard::ModifierEnvoyerSMSTableau(std::span<const uint32_t> N, bool AEnvoyerSMS,
                                                            TypeOptionOperationTableau AOption) {
    return Tableau(N, AOption, [&](uint32_t n) { ModifierEnvoyerSMS(n, AEnvoyerSMS); });
}
void TServiceRetard::ModifierDateEcheance(uint32_t N, const TDateTime& ADateEcheance) {
    ModifierRetard(N, [&](TypeRetard& r) { r.DateEcheance = ADateEcheance; });
}
ComPtr<IResultat> TServiceRetard::ModifierDateEcheanceTableau(std::span<const uint32_t> N,
                                                              const TDateTime& ADateEcheance,
                                                              TypeOptionOperationTableau AOption) {
    return Tableau(N, AOption, [&](uint32_t n) { ModifierDateEcheance(n, ADateEcheance); });
}
void TServiceRetard::ModifierEnvoyerLettre(uint32_t N, bool AEnvoyerLettre) {
    ModifierRetard(N, [&](TypeRetard& r) { r.EnvoyerLettre = AEnvoyerLettre; });
}
ComPtr<IResultat> TServiceRetard::ModifierEnvoyerLettreTableau(std::span<const uint32_t> N,
                                                               bool AEnvoyerLettre,
                                                               TypeOptionOperationTableau AOption) {
    return Tableau(N, AOption, [&](uint32_t n) { ModifierEnvoyerLettre(n, AEnvoyerLettre); });
}
void TServiceRetard::ModifierPourPublipostage(uint32_t N, uint32_t ANumeroLettreType,
                                              const TDateTime& ADateEcheance, bool AEnvoyerLettre) {
    Base()->XiLettreType()->VerifierArticle(ANumeroLettreType, true);
    ModifierRetard(N, [&](TypeRetard& r) {
        r.NumeroLettreType = ANumeroLettreType;
        r.DateEcheance = ADateEcheance;
        r.EnvoyerLettre = AEnvoyerLettre;
    });
}
void TServiceRetard::ModifierPunition(uint32_t N, uint32_t ANumeroPunition) {
    VerifierModificationAutorisee(Base()->XiRetard(), N);
    ModifierRetard(N, [&](TypeRetard& r) { r.NumeroPunition = ANumeroPunition; });
}
ComPtr<IResultat> TServiceRetard::ModifierTableauPunitions(std::span<const uint32_t> N,
                                                           uint32_t ANumeroPunition,
                                                           TypeOptionOperationTableau AOption) {
    return Tableau(N, AOption, [&](uint32_t n) { ModifierPunition(n, ANumeroPunition); });
}
void TServiceRetard::ModifierJustification(uint32_t N, const String& AJustification) {
    VerifierModificationAutorisee(Base()->XiRetard(), N);
    ModifierRetard(N, [&](TypeRetard& r) { r.Justification = AJustification; });
}

// Working days and deletion -------------------------------------------------------------------------

void TServiceRetard::ConvertirSuivantJoursOuvresEtFeries() {
    TBaseXiBrv* b = Base();
    TXiRetard* t = b->XiRetard();
    std::vector<uint32_t> numeros = t->TousLesNumeros();
    std::sort(numeros.begin(), numeros.end());
    for (uint32_t n : numeros) {
        TypeRetard r;
        if (!t->TryLireArticle(n, r)) continue;
        if (r.Place >= uint32_t(INT32_MAX) || !b->RequetesPlaces()->EstPlaceOuvree(int32_t(r.Place), true))
            Supprimer(n);
    }
}

void TServiceRetard::Supprimer(uint32_t N) {
    TBaseXiBrv* b = Base();
    EnTransaction([&] {
        b->XiRetard()->VerifierArticle(N, false);
        const std::vector<uint32_t> elements = b->XiElementDossier()->ElementsVersEnregistrement(GE_Retard, N);
        SupprimerParLeurService<IServiceElementDossier>(*this, elements);
        SupprimerSuivisDeLElement(*this, b, GAR_Retard, N);
        SupprimerEvenementsConvocationDeLEnregistrement(*this, b, CVS_Retard, N);
        b->XiRetard()->Supprimer(N);
    });
}

ComPtr<IResultat> TServiceRetard::SupprimerTableau(std::span<const uint32_t> N,
                                                   TypeOptionOperationTableau AOption) {
    return Tableau(
        N, AOption, [&](uint32_t n) { Supprimer(n); }, true);
}
