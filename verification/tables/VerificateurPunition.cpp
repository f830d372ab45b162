#include "verification/tables/VerificateurPunition.h"

#include "declarations/studentlife/ServicesAbsencesPunitions.h"
#include "foundation/rtl/Format.h"
#include "queries/calendrier/RequetesPlaces.h"
#include "queries/schema/BaseXiBrv.h"
#include "tables/schoollife/TableBrv_ProgrammationPunition.h"
#include "tables/schoollife/TableBrv_Punition.h"
#include "verification/RegistreVerificateursTables.h"
#include "verification/rules/FournisseurVerification.h"
#include "verification/rules/MessageVerification.h"

#include <cmath>

TLX_CLASS_IMPL(TVerificateurPunition_Base)
TLX_CLASS_IMPL(TVerificateurPunition)
TLX_CLASS_IMPL(TVerificateurProgrammationPunitionDePunition)
TLX_CLASS_IMPL(TVerificateurDateDemandeeDePunition)
TLX_VERIFICATEUR_TABLE(TVerificateurPunition, TXiPunition)

void TVerificateurPunition_Base::AjouterVerificateurs() {
    DeclarerSuppressions({u"NumeroEleve", u"NumeroNaturePunition"});
    DeclarerModifications({u"NumeroPersonnelDemandeur", u"NumeroProfesseurDemandeur", u"NumeroObjetDossier",
                           u"NumeroLettreType", u"NumeroSMSType", u"NumeroMatiere"});
}

void TVerificateurPunition::AjouterVerificateurs() {
    TVerificateurPunition_Base::AjouterVerificateurs();
    AjouterVerificationArticle(new TVerificateurProgrammationPunitionDePunition);
    AjouterVerificationArticle(new TVerificateurDateDemandeeDePunition);
}

void TVerificateurProgrammationPunitionDePunition::Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle&,
                                                          ComPtr<IErreur>& AResultat) {
    AResultat = nullptr;
    if (BaseXiBrv()->XiProgrammationPunition()->ProgrammationsDePunition(ANumeroArticle).empty())
        AResultat = TMessageVerification::AvecNumero(u"Vérification Punition : programmationPunition manquante numéro ",
                                                     ANumeroArticle);
}

void TVerificateurProgrammationPunitionDePunition::Corriger(uint32_t ANumeroArticle, TOptionsVerificationArticle& AOptions,
                                                            ComPtr<IErreur>& AResultat) {
    AResultat = nullptr;
    AOptions.SetArretDemande(true);
    TypeProgrammationPunition p{};
    BaseXiBrv()->XiProgrammationPunition()->RemplirArticleDefaut(p);
    p.NumeroPunition = ANumeroArticle;
    uint32_t cree = 0;
    TFournisseurVerification::Service<IServiceProgrammationPunition>(BaseXiBrv())->CreerSurModele(p, cree);
}

namespace VerificateurPunition {

bool AvecPartieFractionnaire(TDate ADate) {
    return ADate != std::floor(ADate);
}

} // namespace VerificateurPunition

void TVerificateurDateDemandeeDePunition::Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle&,
                                                 ComPtr<IErreur>& AResultat) {
    AResultat = nullptr;
    TypePunition p;
    if (!BaseXiBrv()->XiPunition()->TryLireArticle(ANumeroArticle, p)) return;
    const char16_t* texte = nullptr;
    if (p.PlaceDemandee == 0 && !p.HorsCours)
        texte = u"Vérification Punition : place demandée ne doit pas être 0 pour la punition %d";
    else if (p.DateDemande == 0 && !p.HorsCours)
        texte = u"Vérification Punition : date demandée ne doit pas être 0 pour la punition %d";
    else if (VerificateurPunition::AvecPartieFractionnaire(p.DateDemande))
        texte = u"Vérification Punition : la date ne doit pas contenir de partie fractionnaire pour la punition %d";
    if (texte) AResultat = new TErreur(Format(texte, ANumeroArticle));
}

void TVerificateurDateDemandeeDePunition::Corriger(uint32_t ANumeroArticle, TOptionsVerificationArticle& AOptions,
                                                   ComPtr<IErreur>& AResultat) {
    AResultat = nullptr;
    AOptions.SetArretDemande(true);
    TBaseXiBrv* base = BaseXiBrv();
    TypePunition p;
    if (!base->XiPunition()->TryLireArticle(ANumeroArticle, p)) return;
    ComPtr<IServicePunition> service = TFournisseurVerification::Service<IServicePunition>(base);
    if (VerificateurPunition::AvecPartieFractionnaire(p.DateDemande)) {
        p.DateDemande = TDate(std::floor(p.DateDemande));
        service->Modifier(ANumeroArticle, p);
    }
    TRequetesPlaces* places = base->RequetesPlaces();
    if (p.PlaceDemandee == 0 && !p.HorsCours && p.DateDemande > 0) {
        p.PlaceDemandee = uint32_t(places->PlaceDeLaDateHeure(p.DateDemande));
        service->Modifier(ANumeroArticle, p);
    } else if (p.PlaceDemandee != 0 && p.DateDemande == 0) {
        // The place's start time stays for now: the next test trims it away.
        p.DateDemande = places->DateHeurePlace(int32_t(p.PlaceDemandee), false);
        service->Modifier(ANumeroArticle, p);
    } else if (p.PlaceDemandee == 0 && p.DateDemande == 0) {
        AResultat = new TErreur(u"La punition a une date et une place = 0");
    }
}
