#include "services/schoollife/ServiceParametresAbsenceEleve.h"

#include "data/settings/ParametresBrv_AbsenceEleve.h"
#include "declarations/staff/ServicesPersonnels.h"
#include "declarations/studentlife/ServicesAbsencesPunitions.h"
#include "foundation/rtl/Format.h"
#include "queries/schema/BaseXiBrv.h"
#include "services/people/ServicesPersonnes.h"
#include "services/schoollife/CadreVieScolaire.h"
#include "tables/people/TableBrv_AutorisationProfesseur.h"
#include "tables/schoollife/TableBrv_AbsenceEleve.h"
#include "tables/schoollife/TableBrv_LettreType.h"
#include "tables/schoollife/TableBrv_SMSType.h"

#include <vector>

TLX_CLASS_IMPL(TServiceParametresAbsenceEleve)

namespace {

TParametresAbsenceEleve* ParametresAbsenceDeLaBase(TBaseXiBrv* ABase) {
    TParametresAbsenceEleve* p = ABase->ParametresAbsenceEleve();
    if (!p) throw Exception(Format(u"Paramètres \"%s\" absents de la base", u"TParametresAbsenceEleve"));
    return p;
}

} // namespace

void TServiceParametresAbsenceEleve::DeclarerProxies() {
    TBaseXiBrv* b = Base();
    const TDeclarationService& d = IServiceParametresAbsence::Declaration();
    EnregistrerService(d, TypesDeClientVieScolaire,
                       ParametresArticlesParNom(
                           d, {{u"ANumeroLettreType", b->XiLettreType()}, {u"ANumeroSMSType", b->XiSMSType()}}, {}));
}

void TServiceParametresAbsenceEleve::ModifierModele(TXiClientServeur_* ATable, uint32_t ANumero,
                                                    uint32_t TypeModelesMotifInconnu::*AModele) {
    TParametresAbsenceEleve* p = ParametresAbsenceDeLaBase(Base());
    TypeModelesMotifInconnu modeles = p->ModelesMotifInconnu();
    modeles.*AModele = ANumero != 0 ? ATable->IdentDeNumeroVerifie(ANumero) : 0;
    p->SetModelesMotifInconnu(modeles);
}

void TServiceParametresAbsenceEleve::ModifierDemiJourneeBruteBulletin(bool AValeur) {
    ParametresAbsenceDeLaBase(Base())->SetDemiJourneeBruteBulletin(AValeur);
}

void TServiceParametresAbsenceEleve::ModifierReglementAbsenceAuto(bool AValeur) {
    ParametresAbsenceDeLaBase(Base())->SetReglementAbsenceAuto(AValeur);
}

void TServiceParametresAbsenceEleve::ModifierLettreTypeAbsenceDeMotifInconnu(uint32_t N) {
    ModifierModele(Base()->XiLettreType(), N, &TypeModelesMotifInconnu::LettreTypeAbsenceDeMotifInconnu);
}

void TServiceParametresAbsenceEleve::ModifierLettreTypeRetardDeMotifInconnu(uint32_t N) {
    ModifierModele(Base()->XiLettreType(), N, &TypeModelesMotifInconnu::LettreTypeRetardDeMotifInconnu);
}

void TServiceParametresAbsenceEleve::ModifierSMSTypeAbsenceDeMotifInconnu(uint32_t N) {
    ModifierModele(Base()->XiSMSType(), N, &TypeModelesMotifInconnu::SMSTypeAbsenceDeMotifInconnu);
}

void TServiceParametresAbsenceEleve::ModifierSMSTypeRetardDeMotifInconnu(uint32_t N) {
    ModifierModele(Base()->XiSMSType(), N, &TypeModelesMotifInconnu::SMSTypeRetardDeMotifInconnu);
}

void TServiceParametresAbsenceEleve::ModifierPriseEnCompteCoursCalculDansDJ(bool AValeur) {
    ParametresAbsenceDeLaBase(Base())->SetPriseEnCompteCoursCalculDansDJ(AValeur);
}

// The setting, the profiles and the closed absences reach the clients as one commit, and a
// profile or an absence that refuses leaves the setting as it was.
void TServiceParametresAbsenceEleve::ModifierSaisieAbsOuverteAutorisee(bool AValeur) {
    TBaseXiBrv* b = Base();
    EnTransaction([&] {
        ParametresAbsenceDeLaBase(b)->SetSaisieAbsOuverteAutorisee(AValeur);

        TXiAutorisationProfesseur* profils = b->XiAutorisationProfesseur();
        std::vector<uint32_t> numerosProfils = profils->TousLesNumeros();
        if (!numerosProfils.empty()) {
            ComPtr<IServiceAutorisationProfesseur> service;
            GetServiceAutorisationProfesseur(GetListeProxiesServices(), service);
            for (uint32_t n : numerosProfils) {
                TypeAutorisationProfesseur profil{};
                if (!profils->TryLireArticle(n, profil)) continue;
                profil.AutModeEnseignant.AutAbsence.SaisieAbsenceOuverte = AValeur;
                profil.AutInternet.AutAbsence.SaisieAbsenceOuverte = AValeur;
                service->ModifierSurModele(n, profil);
            }
        }
        if (AValeur) return;

        TXiAbsenceEleve* absences = b->XiAbsenceEleve();
        std::vector<uint32_t> ouvertes;
        for (uint32_t n : *absences) {
            TypeAbsenceEleve a{};
            if (absences->TryLireArticle(n, a) && a.PlaceFin == PlaceFinOuverte) ouvertes.push_back(n);
        }
        if (ouvertes.empty()) return;
        ComPtr<IServiceAbsenceEleve> service;
        GetServiceAbsenceEleve(GetListeProxiesServices(), service);
        for (uint32_t n : ouvertes) service->Fermer(n, 0);
    });
}

void TServiceParametresAbsenceEleve::ModifierDureeRetardDefaut(uint32_t AValeur) {
    ParametresAbsenceDeLaBase(Base())->SetDureeRetardDefaut(AValeur);
}

void TServiceParametresAbsenceEleve::ModifierAutorisationProfASupprimerAbsenceVS(bool AValeur) {
    ParametresAbsenceDeLaBase(Base())->SetAutorisationProfASupprimerAbsenceVS(AValeur);
}

void TServiceParametresAbsenceEleve::ModifierSaisieAbsDElevesEnStageAutorise(bool AValeur) {
    ParametresAbsenceDeLaBase(Base())->SetSaisieAbsDElevesEnStageAutorise(AValeur);
}

void TServiceParametresAbsenceEleve::ModifierPriseEnCompteAbsSaisieDElevesEnStageDansCalculDJ(bool AValeur) {
    ParametresAbsenceDeLaBase(Base())->SetPriseEnCompteAbsSaisieDElevesEnStageDansCalculDJ(AValeur);
}

void TServiceParametresAbsenceEleve::ModifierConvocationAutomatiqueSurAbsence(bool AValeur) {
    ParametresAbsenceDeLaBase(Base())->SetConvocationAutomatiqueSurAbsence(AValeur);
}

void TServiceParametresAbsenceEleve::ModifierConvocationDossierVieScolaire(bool AValeur) {
    ParametresAbsenceDeLaBase(Base())->SetConvocationDossierVieScolaire(AValeur);
}

void TServiceParametresAbsenceEleve::ModifierMesureAbsenteismeSelonNonJustifie(bool AValeur) {
    ParametresAbsenceDeLaBase(Base())->SetMesureAbsenteismeSelonNonJustifie(AValeur);
}

void TServiceParametresAbsenceEleve::ModifierSeuilDJAlerteFamille(int32_t AValeur) {
    ParametresAbsenceDeLaBase(Base())->SetSeuilDJAlerteFamille(AValeur);
}

void TServiceParametresAbsenceEleve::ModifierSeuilDJAlerteAcademie(int32_t AValeur) {
    ParametresAbsenceDeLaBase(Base())->SetSeuilDJAlerteAcademie(AValeur);
}
