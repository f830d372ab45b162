#include "storedtables/tables/NetTableBrv_AbsencesVieScolaire.h"

#include "data/persistence/NetBase.h"
#include "queries/schema/BaseXiBrv.h"
#include "storedtables/pattern/ConversionsBrv.h"
#include "tables/people/TableBrv_Eleve.h"
#include "tables/people/TableBrv_Personnel.h"
#include "tables/people/TableBrv_Professeur.h"
#include "tables/schoollife/TableBrv_LettreType.h"
#include "tables/schoollife/TableBrv_Media.h"
#include "tables/schoollife/TableBrv_MotifAbsenceEleve.h"
#include "tables/schoollife/TableBrv_MotifRetard.h"
#include "tables/schoollife/TableBrv_Punition.h"
#include "tables/schoollife/TableBrv_SMSType.h"
#include "tables/timetable/TableBrv_Matiere.h"
#include "tables/timetable/TableBrv_MotifAbsenceRessource.h"

TLX_CLASS_IMPL(TNetAbsenceEleve)
TLX_CLASS_IMPL(TNetAbsenceEleveBrvAvant22_0_0)
TLX_CLASS_IMPL(TNetAbsenceEleveVRTAvantBrivel)
TLX_CLASS_IMPL(TNetRetard)
TLX_CLASS_IMPL(TNetRetardBrvAvant22_0_0)
TLX_CLASS_IMPL(TNetRetardVRTAvantBrivel)
TLX_CLASS_IMPL(TNetAbsenceInternat)
TLX_CLASS_IMPL(TNetAbsenceRepas)
TLX_CLASS_IMPL(TNetControleDemiPension)
TLX_CLASS_IMPL(TNetDispense)
TLX_CLASS_IMPL(TNetDispenseVrtAvantBrivel)
TLX_CLASS_IMPL(TNetSuiviAbsenceRetard)
TLX_CLASS_IMPL(TNetSuivisVRTAvantBrivel)
TLX_CLASS_IMPL(TNetSuivisVRTAvant12_0_0)
TLX_CLASS_IMPL(TNetAbsenceRessource)
TLX_CLASS_IMPL(TNetAbsenceTlxAvant1600)
TLX_CLASS_IMPL(TNetVrtAbsenceRessourceAvantBrivel)

namespace {

constexpr const char16_t* SRessourceAbsenteInexistante = u"Ressource inexistante";

// References of these tables: required or optional, to a table of the base.
template <class T>
uint32_t LireAbsence(TNetXi* ANet, uint32_t AIdent, bool AObligatoire, ComPtr<IResultat>& AErreur) {
    return LireReference(ANet, TableDeBase<T>(ANet), AIdent, AObligatoire, AErreur);
}
template <class T>
uint32_t EcrireAbsence(TNetXi* ANet, uint32_t ANumero, bool AObligatoire, ComPtr<IResultat>& AErreur) {
    return EcrireReference(ANet, TableDeBase<T>(ANet), ANumero, AObligatoire, AErreur);
}

// What every layout of pupils' absences shares.
template <class S>
void AbsenceEleveCommune(TNetXi* ANet, const S& AStocke, TypeAbsenceEleve& AArticle, ComPtr<IResultat>& AErreur) {
    AArticle.Ident = AStocke.Ident;
    AArticle.PlaceDebut = AStocke.PlaceDebut;
    AArticle.PlaceFin = AStocke.PlaceFin;
    AArticle.NumeroEleve = LireAbsence<TXiEleve>(ANet, AStocke.IdentEleve, true, AErreur);
    AArticle.NumeroMotif = LireAbsence<TXiMotifAbsenceEleve>(ANet, AStocke.IdentMotif, false, AErreur);
    AArticle.DemiJourneesBulletin = int32_t(AStocke.DemiJourneesBulletin);
    AArticle.CauseSante = AStocke.CauseSante;
    AArticle.MotifRecevable = AStocke.MotifRecevable;
    AArticle.HorsEtablissement = AStocke.HorsEtablissement;
    AArticle.Reglee = AStocke.Reglee;
    AArticle.NumeroLettreType = LireAbsence<TXiLettreType>(ANet, AStocke.IdentLettreType, false, AErreur);
    AArticle.NumeroLettreTypeEntreprise =
        LireAbsence<TXiLettreType>(ANet, AStocke.IdentLettreTypeEntreprise, false, AErreur);
    AArticle.DateEcheance = AStocke.DateEcheance;
    AArticle.NumeroSMSType = LireAbsence<TXiSMSType>(ANet, AStocke.IdentSMSType, false, AErreur);
    AArticle.NumeroProfesseur = LireAbsence<TXiProfesseur>(ANet, AStocke.IdentProfesseur, false, AErreur);
}

} // namespace

// Pupils' absences ---------------------------------------------------------------------------

void TNetAbsenceEleve::StockeVersArticle(const TypeNetAbsenceEleve& AStocke, TypeAbsenceEleve& AArticle, uint8_t,
                                         ComPtr<IResultat>& AErreur) {
    AbsenceEleveCommune(Net(), AStocke, AArticle, AErreur);
    AArticle.VuVieScolaire = AStocke.VuVieScolaire;
    AArticle.EnvoyerLettre = AStocke.EnvoyerLettre;
    AArticle.EnvoyerLettreEntreprise = AStocke.EnvoyerLettreEntreprise;
    AArticle.EnvoyerSMS = AStocke.EnvoyerSMS;
    AArticle.StatutSignalement = AStocke.StatutSignalement;
    AArticle.DTSignalementFamille = AStocke.DTSignalementFamille;
    AArticle.DTSignalementAcademie = AStocke.DTSignalementAcademie;
    AArticle.Justification = AStocke.Justification;
}

void TNetAbsenceEleve::ArticleVersStocke(const TypeAbsenceEleve& AArticle, TypeNetAbsenceEleve& AStocke, uint8_t,
                                         uint32_t, ComPtr<IResultat>& AErreur) {
    AStocke.Ident = AArticle.Ident;
    AStocke.PlaceDebut = AArticle.PlaceDebut;
    AStocke.PlaceFin = AArticle.PlaceFin;
    AStocke.IdentEleve = EcrireAbsence<TXiEleve>(Net(), AArticle.NumeroEleve, true, AErreur);
    AStocke.IdentMotif = EcrireAbsence<TXiMotifAbsenceEleve>(Net(), AArticle.NumeroMotif, false, AErreur);
    AStocke.DemiJourneesBulletin = AArticle.DemiJourneesBulletin;
    AStocke.CauseSante = AArticle.CauseSante;
    AStocke.MotifRecevable = AArticle.MotifRecevable;
    AStocke.HorsEtablissement = AArticle.HorsEtablissement;
    AStocke.Reglee = AArticle.Reglee;
    AStocke.VuVieScolaire = AArticle.VuVieScolaire;
    AStocke.IdentLettreType = EcrireAbsence<TXiLettreType>(Net(), AArticle.NumeroLettreType, false, AErreur);
    AStocke.IdentLettreTypeEntreprise =
        EcrireAbsence<TXiLettreType>(Net(), AArticle.NumeroLettreTypeEntreprise, false, AErreur);
    AStocke.DateEcheance = AArticle.DateEcheance;
    AStocke.EnvoyerLettre = AArticle.EnvoyerLettre;
    AStocke.EnvoyerLettreEntreprise = AArticle.EnvoyerLettreEntreprise;
    AStocke.IdentSMSType = EcrireAbsence<TXiSMSType>(Net(), AArticle.NumeroSMSType, false, AErreur);
    AStocke.EnvoyerSMS = AArticle.EnvoyerSMS;
    AStocke.IdentProfesseur = EcrireAbsence<TXiProfesseur>(Net(), AArticle.NumeroProfesseur, false, AErreur);
    AStocke.StatutSignalement = AArticle.StatutSignalement;
    AStocke.DTSignalementFamille = AArticle.DTSignalementFamille;
    AStocke.DTSignalementAcademie = AArticle.DTSignalementAcademie;
    AStocke.Justification = AArticle.Justification;
}

void TNetAbsenceEleveBrvAvant22_0_0::StockeVersArticle(const TypeNetAbsenceEleveBrvAvant22_0_0& AStocke,
                                                       TypeAbsenceEleve& AArticle, uint8_t,
                                                       ComPtr<IResultat>& AErreur) {
    AbsenceEleveCommune(Net(), AStocke, AArticle, AErreur);
    AArticle.VuVieScolaire = AStocke.Reglee;
    AArticle.EnvoyerLettre = AStocke.EnvoyerLettre;
    AArticle.EnvoyerLettreEntreprise = AStocke.EnvoyerLettreEntreprise;
    AArticle.EnvoyerSMS = AStocke.EnvoyerSMS;
}

void TNetAbsenceEleveVRTAvantBrivel::StockeVersArticle(const TypeNetAbsenceEleveVRTAvantBrivel& AStocke,
                                                       TypeAbsenceEleve& AArticle, uint8_t,
                                                       ComPtr<IResultat>& AErreur) {
    AbsenceEleveCommune(Net(), AStocke, AArticle, AErreur);
    AArticle.VuVieScolaire = AStocke.Reglee;
    AArticle.EnvoyerLettre = AStocke.Selectionnee;
    AArticle.EnvoyerLettreEntreprise = AStocke.SelectionneeEntreprise;
    AArticle.EnvoyerSMS = AStocke.SMSSelectionne;
}

TNetXi* TInstanciateurAbsenceEleve::Instancier(TNetBase* ANetBase) {
    const TypeBaseInstanciee base(ANetBase);
    TClasseNetXi classe = &TNetAbsenceEleve::ClassInfo;
    if (base.ProduitAvant(PVQ_VARENTA, {20}))
        classe = &TNetAbsenceEleveVRTAvantBrivel::ClassInfo;
    else if (base.ProduitAvant(PVQ_VARENTA, {22}))
        classe = &TNetAbsenceEleveBrvAvant22_0_0::ClassInfo;
    return InstancierNetXi(ANetBase, classe, ClassOf<TXiAbsenceEleve>(), u"ABSENCEELEVE",
                           base.VersionMinimale({20, 0, 0, 0}, {20, 0, 0, 0}, {}));
}

// Lateness -----------------------------------------------------------------------------------

namespace {

template <class S>
void RetardCommun(TNetXi* ANet, const S& AStocke, TypeRetard& AArticle, ComPtr<IResultat>& AErreur) {
    AArticle.Ident = AStocke.Ident;
    AArticle.Place = AStocke.Place;
    AArticle.NumeroEleve = LireAbsence<TXiEleve>(ANet, AStocke.IdentEleve, true, AErreur);
    AArticle.NumeroMotif = LireAbsence<TXiMotifRetard>(ANet, AStocke.IdentMotif, false, AErreur);
    AArticle.Regle = AStocke.Regle;
    AArticle.NumeroLettreType = LireAbsence<TXiLettreType>(ANet, AStocke.IdentLettreType, false, AErreur);
    AArticle.NumeroLettreTypeEntreprise =
        LireAbsence<TXiLettreType>(ANet, AStocke.IdentLettreTypeEntreprise, false, AErreur);
    AArticle.DateEcheance = AStocke.DateEcheance;
    AArticle.NumeroSMSType = LireAbsence<TXiSMSType>(ANet, AStocke.IdentSMSType, false, AErreur);
    AArticle.Duree = AStocke.Duree;
    AArticle.NumeroProfesseur = LireAbsence<TXiProfesseur>(ANet, AStocke.IdentProfesseur, false, AErreur);
}

} // namespace

void TNetRetard::StockeVersArticle(const TypeNetRetard& AStocke, TypeRetard& AArticle, uint8_t,
                                   ComPtr<IResultat>& AErreur) {
    RetardCommun(Net(), AStocke, AArticle, AErreur);
    AArticle.EnvoyerLettre = AStocke.EnvoyerLettre;
    AArticle.EnvoyerLettreEntreprise = AStocke.EnvoyerLettreEntreprise;
    AArticle.EnvoyerSMS = AStocke.EnvoyerSMS;
    AArticle.Justification = AStocke.Justification;
    AArticle.NumeroPunition = LireAbsence<TXiPunition>(Net(), AStocke.IdentPunition, false, AErreur);
}

void TNetRetard::ArticleVersStocke(const TypeRetard& AArticle, TypeNetRetard& AStocke, uint8_t, uint32_t,
                                   ComPtr<IResultat>& AErreur) {
    AStocke.Ident = AArticle.Ident;
    AStocke.Place = AArticle.Place;
    AStocke.IdentEleve = EcrireAbsence<TXiEleve>(Net(), AArticle.NumeroEleve, true, AErreur);
    AStocke.IdentMotif = EcrireAbsence<TXiMotifRetard>(Net(), AArticle.NumeroMotif, false, AErreur);
    AStocke.Regle = AArticle.Regle;
    AStocke.IdentLettreType = EcrireAbsence<TXiLettreType>(Net(), AArticle.NumeroLettreType, false, AErreur);
    AStocke.EnvoyerLettre = AArticle.EnvoyerLettre;
    AStocke.IdentLettreTypeEntreprise =
        EcrireAbsence<TXiLettreType>(Net(), AArticle.NumeroLettreTypeEntreprise, false, AErreur);
    AStocke.EnvoyerLettreEntreprise = AArticle.EnvoyerLettreEntreprise;
    AStocke.DateEcheance = AArticle.DateEcheance;
    AStocke.IdentSMSType = EcrireAbsence<TXiSMSType>(Net(), AArticle.NumeroSMSType, false, AErreur);
    AStocke.EnvoyerSMS = AArticle.EnvoyerSMS;
    AStocke.Duree = AArticle.Duree;
    AStocke.IdentProfesseur = EcrireAbsence<TXiProfesseur>(Net(), AArticle.NumeroProfesseur, false, AErreur);
    AStocke.Justification = AArticle.Justification;
    AStocke.IdentPunition = EcrireAbsence<TXiPunition>(Net(), AArticle.NumeroPunition, false, AErreur);
}

void TNetRetardBrvAvant22_0_0::StockeVersArticle(const TypeNetRetardBrvAvant22_0_0& AStocke, TypeRetard& AArticle,
                                                 uint8_t, ComPtr<IResultat>& AErreur) {
    RetardCommun(Net(), AStocke, AArticle, AErreur);
    AArticle.EnvoyerLettre = AStocke.EnvoyerLettre;
    AArticle.EnvoyerLettreEntreprise = AStocke.EnvoyerLettreEntreprise;
    AArticle.EnvoyerSMS = AStocke.EnvoyerSMS;
}

void TNetRetardVRTAvantBrivel::StockeVersArticle(const TypeNetRetardVRTAvantBrivel& AStocke, TypeRetard& AArticle,
                                                 uint8_t, ComPtr<IResultat>& AErreur) {
    RetardCommun(Net(), AStocke, AArticle, AErreur);
    AArticle.EnvoyerLettre = AStocke.Selectionne;
    AArticle.EnvoyerLettreEntreprise = AStocke.SelectionneEntreprise;
    AArticle.EnvoyerSMS = AStocke.SMSSelectionne;
}

TNetXi* TInstanciateurRetard::Instancier(TNetBase* ANetBase) {
    const TypeBaseInstanciee base(ANetBase);
    TClasseNetXi classe = &TNetRetard::ClassInfo;
    if (base.ProduitAvant(PVQ_VARENTA, {20}))
        classe = &TNetRetardVRTAvantBrivel::ClassInfo;
    else if (base.Avant({22}))
        classe = &TNetRetardBrvAvant22_0_0::ClassInfo;
    return InstancierNetXi(ANetBase, classe, ClassOf<TXiRetard>(), u"RETARD",
                           base.VersionMinimale({20, 0, 0, 0}, {20, 0, 0, 0}, {}));
}

// Boarding-school absences, missed meals, canteen counts -------------------------------------

void TNetAbsenceInternat::StockeVersArticle(const TypeNetAbsenceInternat& AStocke, TypeAbsenceInternat& AArticle,
                                            uint8_t, ComPtr<IResultat>& AErreur) {
    AArticle.Ident = AStocke.Ident;
    AArticle.NumeroEleve = LireAbsence<TXiEleve>(Net(), AStocke.IdentEleve, true, AErreur);
    AArticle.NumeroMotif = LireAbsence<TXiMotifAbsenceEleve>(Net(), AStocke.IdentMotif, false, AErreur);
    AArticle.DateDebut = AStocke.DateDebut;
    AArticle.DateFin = AStocke.DateFin;
    AArticle.Reglee = AStocke.Reglee;
    AArticle.NumeroLettreType = LireAbsence<TXiLettreType>(Net(), AStocke.IdentLettreType, false, AErreur);
    AArticle.DateEcheance = AStocke.DateEcheance;
    AArticle.EnvoyerLettre = AStocke.EnvoyerLettre;
    AArticle.NumeroSMSType = LireAbsence<TXiSMSType>(Net(), AStocke.IdentSMSType, false, AErreur);
    AArticle.EnvoyerSMS = AStocke.EnvoyerSMS;
}

void TNetAbsenceInternat::ArticleVersStocke(const TypeAbsenceInternat& AArticle, TypeNetAbsenceInternat& AStocke,
                                            uint8_t, uint32_t, ComPtr<IResultat>& AErreur) {
    AStocke.Ident = AArticle.Ident;
    AStocke.IdentEleve = EcrireAbsence<TXiEleve>(Net(), AArticle.NumeroEleve, true, AErreur);
    AStocke.IdentMotif = EcrireAbsence<TXiMotifAbsenceEleve>(Net(), AArticle.NumeroMotif, false, AErreur);
    AStocke.DateDebut = AArticle.DateDebut;
    AStocke.DateFin = AArticle.DateFin;
    AStocke.Reglee = AArticle.Reglee;
    AStocke.IdentLettreType = EcrireAbsence<TXiLettreType>(Net(), AArticle.NumeroLettreType, false, AErreur);
    AStocke.DateEcheance = AArticle.DateEcheance;
    AStocke.EnvoyerLettre = AArticle.EnvoyerLettre;
    AStocke.IdentSMSType = EcrireAbsence<TXiSMSType>(Net(), AArticle.NumeroSMSType, false, AErreur);
    AStocke.EnvoyerSMS = AArticle.EnvoyerSMS;
}

TNetXi* TInstanciateurAbsenceInternat::Instancier(TNetBase* ANetBase) {
    const TypeBaseInstanciee base(ANetBase);
    return InstancierNetXi(ANetBase, &TNetAbsenceInternat::ClassInfo, ClassOf<TXiAbsenceInternat>(),
                           u"ABSENCEINTERNAT", base.VersionMinimale({20, 0, 0, 0}, {20, 0, 0, 0}, {}));
}

void TNetAbsenceRepas::StockeVersArticle(const TypeNetAbsenceRepas& AStocke, TypeAbsenceRepas& AArticle, uint8_t,
                                         ComPtr<IResultat>& AErreur) {
    AArticle.Ident = AStocke.Ident;
    AArticle.NumeroEleve = LireAbsence<TXiEleve>(Net(), AStocke.IdentEleve, true, AErreur);
    AArticle.DateRepas = AStocke.DateRepas;
    AArticle.GenreAbsenceRepas = AStocke.GenreAbsenceRepas;
    AArticle.Reglee = AStocke.Reglee;
    AArticle.NumeroLettreType = LireAbsence<TXiLettreType>(Net(), AStocke.IdentLettreType, false, AErreur);
    AArticle.DateEcheance = AStocke.DateEcheance;
    AArticle.EnvoyerLettre = AStocke.EnvoyerLettre;
    AArticle.NumeroSMSType = LireAbsence<TXiSMSType>(Net(), AStocke.IdentSMSType, false, AErreur);
    AArticle.EnvoyerSMS = AStocke.EnvoyerSMS;
}

void TNetAbsenceRepas::ArticleVersStocke(const TypeAbsenceRepas& AArticle, TypeNetAbsenceRepas& AStocke, uint8_t,
                                         uint32_t, ComPtr<IResultat>& AErreur) {
    AStocke.Ident = AArticle.Ident;
    AStocke.IdentEleve = EcrireAbsence<TXiEleve>(Net(), AArticle.NumeroEleve, true, AErreur);
    AStocke.DateRepas = AArticle.DateRepas;
    AStocke.GenreAbsenceRepas = AArticle.GenreAbsenceRepas;
    AStocke.Reglee = AArticle.Reglee;
    AStocke.IdentLettreType = EcrireAbsence<TXiLettreType>(Net(), AArticle.NumeroLettreType, false, AErreur);
    AStocke.DateEcheance = AArticle.DateEcheance;
    AStocke.EnvoyerLettre = AArticle.EnvoyerLettre;
    AStocke.IdentSMSType = EcrireAbsence<TXiSMSType>(Net(), AArticle.NumeroSMSType, false, AErreur);
    AStocke.EnvoyerSMS = AArticle.EnvoyerSMS;
}

TNetXi* TInstanciateurAbsenceRepas::Instancier(TNetBase* ANetBase) {
    const TypeBaseInstanciee base(ANetBase);
    return InstancierNetXi(ANetBase, &TNetAbsenceRepas::ClassInfo, ClassOf<TXiAbsenceRepas>(), u"ABSENCEREPAS",
                           base.VersionMinimale({20, 0, 0, 0}, {20, 0, 0, 0}, {}));
}

void TNetControleDemiPension::StockeVersArticle(const TypeNetControleDemiPension& AStocke,
                                                TypeControleDemiPension& AArticle, uint8_t, ComPtr<IResultat>&) {
    AArticle = AStocke;
}

void TNetControleDemiPension::ArticleVersStocke(const TypeControleDemiPension& AArticle,
                                                TypeNetControleDemiPension& AStocke, uint8_t, uint32_t,
                                                ComPtr<IResultat>&) {
    AStocke = AArticle;
}

TNetXi* TInstanciateurControleDemiPension::Instancier(TNetBase* ANetBase) {
    const TypeBaseInstanciee base(ANetBase);
    return InstancierNetXi(ANetBase, &TNetControleDemiPension::ClassInfo, ClassOf<TXiControleDemiPension>(),
                           u"CONTROLEDEMIPENSION", base.VersionMinimale({20, 0, 0, 0}, {16, 0, 0, 0}, {10, 0, 0, 0}));
}

// Exemptions ---------------------------------------------------------------------------------

namespace {

template <class S>
void DispenseVersArticle(TNetXi* ANet, const S& AStocke, TypeDispense& AArticle, ComPtr<IResultat>& AErreur) {
    AArticle.Ident = AStocke.Ident;
    AArticle.NumeroEleve = LireAbsence<TXiEleve>(ANet, AStocke.IdentEleve, true, AErreur);
    AArticle.NumeroMatiere = LireAbsence<TXiMatiere>(ANet, AStocke.IdentMatiere, true, AErreur);
    AArticle.DateDebut = AStocke.DateDebut;
    AArticle.DateFin = AStocke.DateFin;
    AArticle.Commentaire = TexteStocke(AStocke.Commentaire);
}

} // namespace

void TNetDispense::StockeVersArticle(const TypeNetDispense& AStocke, TypeDispense& AArticle, uint8_t,
                                     ComPtr<IResultat>& AErreur) {
    DispenseVersArticle(Net(), AStocke, AArticle, AErreur);
}

void TNetDispense::ArticleVersStocke(const TypeDispense& AArticle, TypeNetDispense& AStocke, uint8_t, uint32_t,
                                     ComPtr<IResultat>& AErreur) {
    AStocke.Ident = AArticle.Ident;
    AStocke.IdentEleve = EcrireAbsence<TXiEleve>(Net(), AArticle.NumeroEleve, true, AErreur);
    AStocke.IdentMatiere = EcrireAbsence<TXiMatiere>(Net(), AArticle.NumeroMatiere, true, AErreur);
    AStocke.DateDebut = AArticle.DateDebut;
    AStocke.DateFin = AArticle.DateFin;
    AStocke.Commentaire = AArticle.Commentaire;
}

void TNetDispenseVrtAvantBrivel::StockeVersArticle(const TypeNetDispenseVrtAvantBrivel& AStocke,
                                                   TypeDispense& AArticle, uint8_t, ComPtr<IResultat>& AErreur) {
    DispenseVersArticle(Net(), AStocke, AArticle, AErreur);
}

TNetXi* TInstanciateurDispense::Instancier(TNetBase* ANetBase) {
    const TypeBaseInstanciee base(ANetBase);
    TClasseNetXi classe = &TNetDispense::ClassInfo;
    if (base.ProduitAvant(PVQ_VARENTA, {20})) classe = &TNetDispenseVrtAvantBrivel::ClassInfo;
    return InstancierNetXi(ANetBase, classe, ClassOf<TXiDispense>(), u"DISPENSE",
                           base.VersionMinimale({20, 0, 0, 0}, {20, 0, 0, 0}, {}));
}

// Follow-up of absences and lateness ---------------------------------------------------------

namespace {

// The table of the element a follow-up follows; nil for a genre beyond the four.
TXiClientServeur_* TableElementSuivi(TNetXi* ANet, TypeGenreAbsenceRetard AGenre) {
    switch (AGenre) {
    case GAR_Absence: return TableDeBase<TXiAbsenceEleve>(ANet);
    case GAR_Retard: return TableDeBase<TXiRetard>(ANet);
    case GAR_AbsenceRepas: return TableDeBase<TXiAbsenceRepas>(ANet);
    case GAR_AbsenceInternat: return TableDeBase<TXiAbsenceInternat>(ANet);
    default: return nullptr;
    }
}

void EchangeVersArticle(TNetXi* ANet, const TypeNetEchange& AStocke, TypeEchange& AArticle,
                        ComPtr<IResultat>& AErreur) {
    AArticle.NumeroMedia = LireAbsence<TXiMedia>(ANet, AStocke.IdentMedia, false, AErreur);
    AArticle.NumeroPersonnel = LireAbsence<TXiPersonnel>(ANet, AStocke.IdentPersonnel, false, AErreur);
    AArticle.Date = AStocke.Date;
    AArticle.Interlocuteur = AStocke.Interlocuteur;
}

template <class S>
void SuiviVersArticle(TNetXi* ANet, const S& AStocke, uint8_t AGenre, TypeSuiviAbsenceRetard& AArticle,
                      ComPtr<IResultat>& AErreur) {
    AArticle.Ident = AStocke.Ident;
    AArticle.GenreAbsenceRetard = TypeGenreAbsenceRetard(AGenre);
    TXiClientServeur_* table = TableElementSuivi(ANet, AArticle.GenreAbsenceRetard);
    AArticle.NumeroElement = table ? LireReference(ANet, table, AStocke.IdentRessource, true, AErreur) : 0;
    AArticle.NumeroLettreType = LireAbsence<TXiLettreType>(ANet, AStocke.IdentLettreType, false, AErreur);
    AArticle.NumeroSMSType = LireAbsence<TXiSMSType>(ANet, AStocke.IdentSMSType, false, AErreur);
    AArticle.Commentaire = AStocke.Commentaire;
    AArticle.Deploye = AStocke.Deploye;
    AArticle.PublicationWeb = AStocke.PublicationWeb;
    EchangeVersArticle(ANet, AStocke.Envoi, AArticle.Envoi, AErreur);
    EchangeVersArticle(ANet, AStocke.Reponse, AArticle.Reponse, AErreur);
}

// The genre of the marks product's follow-ups.
uint8_t GenreSuiviAncien(uint16_t AGenreSuivi) {
    switch (uint8_t(AGenreSuivi)) {
    case 1: return GAR_Retard;
    case 3: return GAR_AbsenceRepas;
    case 4: return GAR_AbsenceInternat;
    default: return GAR_Absence;
    }
}

} // namespace

void TNetSuiviAbsenceRetard::StockeVersArticle(const TypeNetSuiviAbsenceRetard& AStocke,
                                               TypeSuiviAbsenceRetard& AArticle, uint8_t,
                                               ComPtr<IResultat>& AErreur) {
    SuiviVersArticle(Net(), AStocke, uint8_t(AStocke.GenreAbsenceRetard), AArticle, AErreur);
}

void TNetSuiviAbsenceRetard::ArticleVersStocke(const TypeSuiviAbsenceRetard& AArticle,
                                               TypeNetSuiviAbsenceRetard& AStocke, uint8_t, uint32_t,
                                               ComPtr<IResultat>& AErreur) {
    AStocke.Ident = AArticle.Ident;
    TXiClientServeur_* table = TableElementSuivi(Net(), AArticle.GenreAbsenceRetard);
    AStocke.IdentRessource = table ? EcrireReference(Net(), table, AArticle.NumeroElement, true, AErreur) : 0;
    AStocke.NomModeleCourrier.clear();
    AStocke.IdentLettreType = EcrireAbsence<TXiLettreType>(Net(), AArticle.NumeroLettreType, false, AErreur);
    AStocke.IdentSMSType = EcrireAbsence<TXiSMSType>(Net(), AArticle.NumeroSMSType, false, AErreur);
    AStocke.GenreAbsenceRetard = uint16_t(AArticle.GenreAbsenceRetard);
    AStocke.Commentaire = AArticle.Commentaire;
    AStocke.Deploye = AArticle.Deploye;
    AStocke.PublicationWeb = AArticle.PublicationWeb;
    for (auto [article, stocke] : {std::pair{&AArticle.Envoi, &AStocke.Envoi}, std::pair{&AArticle.Reponse, &AStocke.Reponse}}) {
        stocke->IdentMedia = EcrireAbsence<TXiMedia>(Net(), article->NumeroMedia, false, AErreur);
        stocke->IdentPersonnel = EcrireAbsence<TXiPersonnel>(Net(), article->NumeroPersonnel, false, AErreur);
        stocke->Date = article->Date;
        stocke->Interlocuteur = article->Interlocuteur;
    }
    AStocke.NomFichier.clear();
}

void TNetSuivisVRTAvantBrivel::StockeVersArticle(const TypeNetSuivisVRTAvantBrivel& AStocke,
                                                 TypeSuiviAbsenceRetard& AArticle, uint8_t,
                                                 ComPtr<IResultat>& AErreur) {
    SuiviVersArticle(Net(), AStocke, GenreSuiviAncien(AStocke.GenreSuivi), AArticle, AErreur);
}

void TNetSuivisVRTAvant12_0_0::StockeVersArticle(const TypeNetSuivisVRTAvant12_0_0& AStocke,
                                                 TypeSuiviAbsenceRetard& AArticle, uint8_t,
                                                 ComPtr<IResultat>& AErreur) {
    SuiviVersArticle(Net(), AStocke, GenreSuiviAncien(AStocke.GenreSuivi), AArticle, AErreur);
}

TNetXi* TInstanciateurSuiviAbsenceRetard::Instancier(TNetBase* ANetBase) {
    const TypeBaseInstanciee base(ANetBase);
    TClasseNetXi classe = &TNetSuiviAbsenceRetard::ClassInfo;
    if (base.ProduitAvant(PVQ_VARENTA, {12}))
        classe = &TNetSuivisVRTAvant12_0_0::ClassInfo;
    else if (base.ProduitAvant(PVQ_VARENTA, {20}))
        classe = &TNetSuivisVRTAvantBrivel::ClassInfo;
    return InstancierNetXi(ANetBase, classe, ClassOf<TXiSuiviAbsenceRetard>(), u"SUIVIABSENCERETARD",
                           base.VersionMinimale({20, 0, 0, 0}, {20, 0, 0, 0}, {}));
}

// Absences of resources ----------------------------------------------------------------------

namespace {

// The resource of a kind read from its ident; a kind beyond rooms names none and is an error.
uint32_t LireRessourceAbsente(TNetXi* ANet, uint8_t AGenre, uint32_t AIdent, ComPtr<IResultat>& AErreur) {
    auto* base = BaseXiBrvDe(ANet->BaseXi());
    if (AGenre >= NombreGenresRessource || !base) {
        ErreurDeserialisationNet(ANet, AErreur, String(SRessourceAbsenteInexistante));
        return 0;
    }
    return LireReference(ANet, base->GetTableRessource(TypeGenreRessource(AGenre)), AIdent, true, AErreur);
}

template <class S>
void AbsenceRessourceVersArticle(TNetXi* ANet, const S& AStocke, TypeAbsenceRessource& AArticle,
                                 ComPtr<IResultat>& AErreur) {
    AArticle.Ident = AStocke.Ident;
    AArticle.PlaceDebut = AStocke.PlaceDebut;
    AArticle.PlaceFin = AStocke.PlaceFin;
    AArticle.NumeroMotif = LireAbsence<TXiMotifAbsenceRessource>(ANet, AStocke.IdentMotif, true, AErreur);
    AArticle.GenreRessource = TypeGenreRessource(AStocke.GenreRessource);
    AArticle.NumeroRessource = LireRessourceAbsente(ANet, AStocke.GenreRessource, AStocke.IdentRessource, AErreur);
}

} // namespace

void TNetAbsenceRessource::StockeVersArticle(const TypeNetAbsenceRessource& AStocke, TypeAbsenceRessource& AArticle,
                                             uint8_t, ComPtr<IResultat>& AErreur) {
    AbsenceRessourceVersArticle(Net(), AStocke, AArticle, AErreur);
    AArticle.MemoAbsence = AStocke.MemoAbsence;
}

void TNetAbsenceRessource::ArticleVersStocke(const TypeAbsenceRessource& AArticle, TypeNetAbsenceRessource& AStocke,
                                             uint8_t, uint32_t, ComPtr<IResultat>& AErreur) {
    AStocke.Ident = AArticle.Ident;
    AStocke.PlaceDebut = AArticle.PlaceDebut;
    AStocke.PlaceFin = AArticle.PlaceFin;
    AStocke.IdentMotif = EcrireAbsence<TXiMotifAbsenceRessource>(Net(), AArticle.NumeroMotif, true, AErreur);
    AStocke.GenreRessource = uint8_t(AArticle.GenreRessource);
    auto* base = BaseXiBrvDe(BaseXi());
    if (uint8_t(AArticle.GenreRessource) >= NombreGenresRessource || !base) {
        ErreurSerialisationNet(Net(), AErreur, String(SRessourceAbsenteInexistante));
        AStocke.IdentRessource = 0;
    } else {
        AStocke.IdentRessource = EcrireReference(Net(), base->GetTableRessource(AArticle.GenreRessource),
                                                 AArticle.NumeroRessource, true, AErreur);
    }
    AStocke.MemoAbsence = AArticle.MemoAbsence;
}

void TNetAbsenceTlxAvant1600::StockeVersArticle(const TypeNetAbsenceTlxAvant1600& AStocke,
                                                TypeAbsenceRessource& AArticle, uint8_t, ComPtr<IResultat>& AErreur) {
    AbsenceRessourceVersArticle(Net(), AStocke, AArticle, AErreur);
}

void TNetVrtAbsenceRessourceAvantBrivel::StockeVersArticle(const TypeNetVRTAbsenceRessourceAvantBrivel& AStocke,
                                                           TypeAbsenceRessource& AArticle, uint8_t,
                                                           ComPtr<IResultat>& AErreur) {
    AArticle.Ident = AStocke.Ident;
    AArticle.PlaceDebut = AStocke.PlaceDebut;
    AArticle.PlaceFin = AStocke.PlaceFin;
    auto* motifs = TableDeBase<TXiMotifAbsenceRessource>(Net());
    AArticle.NumeroMotif = LireReference(Net(), motifs, AStocke.IdentMotif, false, AErreur);
    // No reason: the standard "other reasons", as the reasons' manager registered it.
    if (AArticle.NumeroMotif == 0 && motifs) AArticle.NumeroMotif = motifs->GetMotifStandard(OCMAR_Pre_Autres);
    AArticle.GenreRessource = Professeur;
    AArticle.NumeroRessource = LireAbsence<TXiProfesseur>(Net(), AStocke.IdentProfesseur, true, AErreur);
}

TNetXi* TInstanciateurAbsenceRessource::Instancier(TNetBase* ANetBase) {
    const TypeBaseInstanciee base(ANetBase);
    TClasseNetXi classe = &TNetAbsenceRessource::ClassInfo;
    if (base.ProduitAvant(PVQ_TLX, {16}))
        classe = &TNetAbsenceTlxAvant1600::ClassInfo;
    else if (base.ProduitAvant(PVQ_VARENTA, {20}))
        classe = &TNetVrtAbsenceRessourceAvantBrivel::ClassInfo;
    return InstancierNetXi(ANetBase, classe, ClassOf<TXiAbsenceRessource>(), u"ABSENCERESSOURCE",
                           base.VersionMinimale({20, 0, 0, 0}, {}, {}));
}
