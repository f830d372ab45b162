#include "verification/tables/VerificateurContrainteMatiereClasse.h"

#include "declarations/courses/ServicesContraintesMatieres.h"
#include "queries/schema/BaseXiBrv.h"
#include "tables/timetable/TableBrv_ContrainteMatiereClasse.h"
#include "verification/RegistreOperationsVerificateurs.h"
#include "verification/RegistreVerificateursTables.h"
#include "verification/rules/FournisseurVerification.h"
#include "verification/rules/MessageVerification.h"
#include "verification/rules/SuppressionParService.h"

TLX_CLASS_IMPL(TVerificateurContrainteMatiereClasse_Base)
TLX_CLASS_IMPL(TVerificateurContrainteMatiereClasse)
TLX_CLASS_IMPL(TVerificateurSymetriqueDeContrainteMatiereClasse)
TLX_CLASS_IMPL(TVerificateurContrainteMatiereClasseMaxHeuresNull)
TLX_CLASS_IMPL(TVerificateurContrainteMatiereClasseAucuneSuccessionImposee)
TLX_VERIFICATEUR_TABLE(TVerificateurContrainteMatiereClasse, TXiContrainteMatiereClasse)
TLX_OPERATION_VERIFICATEUR(TVerificateurContrainteMatiereClasse, VerifierMaxHeuresNullEtGenreSuccessionAucune)

namespace verificateur_contrainte_matiere_classe {

bool EstHoraire(TypeIncompatibiliteMatiereClasse AGenre) {
    return AGenre == MaxHDemiJournee || AGenre == MaxHJournee;
}

bool LireContrainte(TBaseXiBrv* ABase, uint32_t ANumero, TypeContrainteMatiereClasse& AContrainte) {
    return ABase->XiContrainteMatiereClasse()->TryLireArticle(ANumero, AContrainte);
}

// The second pass of the hours and succession rules: the constraint goes with its symmetric.
void SupprimerAvecSymetrique(TBaseXiBrv* ABase, uint32_t ANumero, TOptionsVerificationArticle& AOptions,
                             ComPtr<IErreur>& AResultat) {
    TSuppressionParService::SupprimerAvecNumero<IServiceContrainteMatiereClasse>(
        ABase, ANumero, AOptions, AResultat, u"Suppression ContrainteMatiereClasse numéro ", true);
}

} // namespace verificateur_contrainte_matiere_classe

void TVerificateurContrainteMatiereClasse_Base::AjouterVerificateurs() {
    DeclarerSuppressions({u"NumeroClasse", u"NumeroMatiere1", u"NumeroMatiere2"});
}

void TVerificateurContrainteMatiereClasse::AjouterVerificateurs() {
    TVerificateurContrainteMatiereClasse_Base::AjouterVerificateurs();
    AjouterVerificationArticle(new TVerificateurSymetriqueDeContrainteMatiereClasse);
    AjouterVerificationArticle(new TVerificateurContrainteMatiereClasseMaxHeuresNull);
    AjouterVerificationArticle(new TVerificateurContrainteMatiereClasseAucuneSuccessionImposee);
}

void TVerificateurContrainteMatiereClasse::VerifierMaxHeuresNullEtGenreSuccessionAucune(
    TBaseXi* ABaseXi, ComPtr<IErreur>& AErreurMere) {
    auto* base = static_cast<TBaseXiBrv*>(ABaseXi);
    CorrigerUnitaire<TVerificateurContrainteMatiereClasse>(
        base, base->XiContrainteMatiereClasse(), AErreurMere,
        {new TVerificateurContrainteMatiereClasseMaxHeuresNull,
         new TVerificateurContrainteMatiereClasseAucuneSuccessionImposee});
}

void TVerificateurSymetriqueDeContrainteMatiereClasse::Tester(uint32_t ANumeroArticle,
                                                              TOptionsVerificationArticle&,
                                                              ComPtr<IErreur>& AResultat) {
    AResultat = nullptr;
    TypeContrainteMatiereClasse c;
    if (!verificateur_contrainte_matiere_classe::LireContrainte(BaseXiBrv(), ANumeroArticle, c)) return;
    if (c.NumeroMatiere1 == c.NumeroMatiere2 || c.Incompatibilite == SuccessionInterdite ||
        c.Incompatibilite == OrdreHebdo || c.Incompatibilite == SuccessionImposee)
        return;
    uint32_t numero = 0;
    TypeContrainteMatiereClasse symetrique;
    if (BaseXiBrv()->XiContrainteMatiereClasse()->ChercherContrainte(
            c.NumeroClasse, c.NumeroMatiere2, c.NumeroMatiere1, c.Incompatibilite, numero) &&
        verificateur_contrainte_matiere_classe::LireContrainte(BaseXiBrv(), numero, symetrique) &&
        (c.Incompatibilite == MemeDemiJournee || c.Incompatibilite == MemeJournee ||
         c.Incompatibilite == DeuxJours || symetrique.MaxHeures == c.MaxHeures))
        return;
    AResultat = TMessageVerification::AvecNumero(
        u"Contrainte symétrique incorrect pour le ContrainteMatiereClasse numéro ", ANumeroArticle);
}

void TVerificateurContrainteMatiereClasseMaxHeuresNull::Tester(uint32_t ANumeroArticle,
                                                               TOptionsVerificationArticle&,
                                                               ComPtr<IErreur>& AResultat) {
    AResultat = nullptr;
    TypeContrainteMatiereClasse c;
    if (verificateur_contrainte_matiere_classe::LireContrainte(BaseXiBrv(), ANumeroArticle, c) &&
        c.MaxHeures != 0 && !verificateur_contrainte_matiere_classe::EstHoraire(c.Incompatibilite))
        AResultat = TMessageVerification::AvecNumero(
            u"ContrainteMatiereClasse avec MaxHeures sur contrainte de type non horaire numéro ",
            ANumeroArticle);
}

void TVerificateurContrainteMatiereClasseMaxHeuresNull::Corriger(uint32_t ANumeroArticle,
                                                                 TOptionsVerificationArticle& AOptions,
                                                                 ComPtr<IErreur>& AResultat) {
    if (AOptions.NombreCorrections != 1)
        return verificateur_contrainte_matiere_classe::SupprimerAvecSymetrique(BaseXiBrv(), ANumeroArticle,
                                                                               AOptions, AResultat);
    TFournisseurVerification::Service<IServiceContrainteMatiereClasse>(BaseXiBrv())
        ->ModifierMaxHeures(ANumeroArticle, 0);
    AResultat = TMessageVerification::AvecNumero(
        u"Correction MaxHeure pour la ContrainteMatiereClasse numéro ", ANumeroArticle);
    AOptions.Continuer = true;
}

void TVerificateurContrainteMatiereClasseAucuneSuccessionImposee::Tester(uint32_t ANumeroArticle,
                                                                         TOptionsVerificationArticle&,
                                                                         ComPtr<IErreur>& AResultat) {
    AResultat = nullptr;
    TypeContrainteMatiereClasse c;
    if (verificateur_contrainte_matiere_classe::LireContrainte(BaseXiBrv(), ANumeroArticle, c) &&
        c.GenreSuccessionImposee != gsiAucune && c.Incompatibilite != SuccessionImposee)
        AResultat = TMessageVerification::AvecNumero(u"ContrainteMatiereClasse avec GenreSuccessionImposee "
                                                     u"sur contrainte de type non SuccessionImposee numéro ",
                                                     ANumeroArticle);
}

void TVerificateurContrainteMatiereClasseAucuneSuccessionImposee::Corriger(
    uint32_t ANumeroArticle, TOptionsVerificationArticle& AOptions, ComPtr<IErreur>& AResultat) {
    if (AOptions.NombreCorrections != 1)
        return verificateur_contrainte_matiere_classe::SupprimerAvecSymetrique(BaseXiBrv(), ANumeroArticle,
                                                                               AOptions, AResultat);
    TFournisseurVerification::Service<IServiceContrainteMatiereClasse>(BaseXiBrv())
        ->ModifierGenreSuccessionImposee(ANumeroArticle, gsiAucune);
    AResultat = TMessageVerification::AvecNumero(
        u"Correction GenreSuccessionImposee pour la ContrainteMatiereClasse numéro ", ANumeroArticle);
    AOptions.Continuer = true;
}
