#include "verification/tables/VerificateurClasse.h"

#include "declarations/classes/ServicesClasses.h"
#include "foundation/rtl/Format.h"
#include "queries/schema/BaseXiBrv.h"
#include "tables/establishment/TableBrv_EtablissementBase.h"
#include "tables/history/TableBrv_ListesHistoriques.h"
#include "tables/marks/TableBrv_MaquetteReleve.h"
#include "tables/timetable/TableBrv_Calendrier.h"
#include "tables/timetable/TableBrv_Classe.h"
#include "verification/RegistreVerificateursTables.h"
#include "verification/correcteurs/CorrecteurParService.h"
#include "verification/rules/FournisseurVerification.h"
#include "verification/rules/SuppressionParService.h"
#include "verification/tables/IdentiteSansBlancs.h"

TLX_CLASS_IMPL(TVerificateurClasse_Base)
TLX_CLASS_IMPL(TVerificateurClasse)
TLX_CLASS_IMPL(TVerificateurUniciteFonctionnelleDeClasse)
TLX_CLASS_IMPL(TVerificateurCalendrierPreferentielDeClasse)
TLX_CLASS_IMPL(TVerificateurNomClasseSansTrim)
TLX_CLASS_IMPL(TVerificateurProfPrincipauxDeClasseDifferents)
TLX_VERIFICATEUR_TABLE(TVerificateurClasse, TXiClasse)

void TVerificateurClasse_Base::AjouterVerificateurs() {
    TVerificateurTableBrv::AjouterVerificateurs();
    auto* base = static_cast<TBaseXiBrv*>(FBaseXi);
    DeclarerModifications({u"NumeroNiveau", u"NumeroProfPrincipal", u"NumeroProfPrincipal2", u"NumeroExamenScolaire",
                           u"NumeroFiliere", u"NumeroDivisionGEP"});
    DeclarerModifications({u"NumeroEtablissementBase"},
                          [base] { return base->XiEtablissementBase()->NumeroEtablissementPrincipal(); });
    DeclarerCorrecteur(new TCorrecteurContraintesDeClasse(u"NumeroContraintes"));
    DeclarerModifications({u"NumeroMaquetteReleve"},
                          [base] { return base->XiMaquetteReleve()->NumeroMaquetteStandard(); });
    // A class whose calendar is gone is in error for its references, which its rules then skip:
    // the calendar rule's repair (the first calendar) is made here.
    DeclarerModifications({u"NumeroCalendrierPreferentiel"},
                          [base] { return base->XiCalendrier()->PremierCalendrier(); });
}

void TVerificateurClasse::AjouterVerificateurs() {
    TVerificateurClasse_Base::AjouterVerificateurs();
    AjouterVerificationArticle(new TVerificateurUniciteFonctionnelleDeClasse);
    AjouterVerificationArticle(new TVerificateurCalendrierPreferentielDeClasse);
    AjouterVerificationArticle(new TVerificateurNomClasseSansTrim);
    AjouterVerificationArticle(new TVerificateurProfPrincipauxDeClasseDifferents);
}

void TVerificateurUniciteFonctionnelleDeClasse::Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle&,
                                                       ComPtr<IErreur>& AResultat) {
    const String nom = Article<TypeClasse>(ANumeroArticle).Nom;
    if (BaseXiBrv()->XiClasseHistorique()->ChercherParNomAvecTolerance(nom, true) != 0)
        GenerationErreurStandard(u"Erreur doublon sur le nom classe historique/classe", ANumeroArticle, AResultat);
}

void TVerificateurCalendrierPreferentielDeClasse::Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle&,
                                                         ComPtr<IErreur>& AResultat) {
    const TypeClasse classe = Article<TypeClasse>(ANumeroArticle);
    if (classe.OrigineCreation == OCCL_Vide) return;
    TXiCalendrier* calendriers = BaseXiBrv()->XiCalendrier();
    const uint32_t calendrier = classe.NumeroCalendrierPreferentiel;
    if (calendrier != 0 ? calendriers->Existe(calendrier) : calendriers->NombreArticles() == 0) return;
    AResultat = new TErreur(Format(u"NumeroCalendrier incorrect pour la classe %d (calendrier %d)", ANumeroArticle, calendrier));
}

void TVerificateurCalendrierPreferentielDeClasse::CorrigerArticle(void* ARecord) {
    static_cast<TypeClasse*>(ARecord)->NumeroCalendrierPreferentiel = BaseXiBrv()->XiCalendrier()->PremierCalendrier();
}

void TVerificateurNomClasseSansTrim::Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle&,
                                            ComPtr<IErreur>& AResultat) {
    const String nom = Article<TypeClasse>(ANumeroArticle).Nom;
    if (Trim(nom) == nom) return;
    const String numero = IntToStr(int32_t(ANumeroArticle));
    if (BaseXiBrv()->XiClasse()->ChercherParNom(Trim(nom)) != 0)
        AResultat = new TErreur(u"La classe numéro " + numero + u" existe déjà sans espace");
    else
        AResultat = new TErreur(u"Le nom de la classe numéro " + numero + u" contient des espaces");
}

void TVerificateurNomClasseSansTrim::Corriger(uint32_t ANumeroArticle, TOptionsVerificationArticle& AOptions,
                                              ComPtr<IErreur>& AResultat) {
    ComPtr<IServiceClasse> classes = TFournisseurVerification::Service<IServiceClasse>(BaseXiBrv());
    const String numero = IntToStr(int32_t(ANumeroArticle));
    if (AOptions.NombreCorrections == 1) {
        String nom = Article<TypeClasse>(ANumeroArticle).Nom;
        TXiClasse* table = BaseXiBrv()->XiClasse();
        TIdentiteSansBlancs::Rendre({&nom}, [&](const String& ASuffixe) { return table->ChercherParNom(nom + ASuffixe) == 0; }, 98);
        classes->ModifierNom(ANumeroArticle, nom);
        AResultat = new TErreur(u"Correction Nom pour la classe numéro " + numero);
        AOptions.Continuer = true;
        return;
    }
    TSuppressionParService::SupprimerAvecNumero<IServiceClasse>(
        BaseXiBrv(), ANumeroArticle, AOptions, AResultat, u"Suppression de la Classe numéro ");
}

void TVerificateurProfPrincipauxDeClasseDifferents::Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle&,
                                                           ComPtr<IErreur>& AResultat) {
    const TypeClasse classe = Article<TypeClasse>(ANumeroArticle);
    if (classe.OrigineCreation == OCCL_Vide) return;
    if (classe.NumeroProfPrincipal == 0 || classe.NumeroProfPrincipal != classe.NumeroProfPrincipal2) return;
    AResultat = new TErreur(Format(u"Professeur principal 1 et 2 identiques pour la classe %d. =>export STS ne marchera "
                                   u"pas, doublon indemnités!!!",
                                   ANumeroArticle));
}

void TVerificateurProfPrincipauxDeClasseDifferents::CorrigerArticle(void* ARecord) {
    static_cast<TypeClasse*>(ARecord)->NumeroProfPrincipal2 = 0;
}
