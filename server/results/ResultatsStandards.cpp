#include "server/results/ResultatsStandards.h"

#include "foundation/text/ChainesRessources.h"

#define TLX_RESULTAT_STANDARD_IMPL(Nom, Texte)                                                                \
    TLX_CLASS_IMPL(Nom)                                                                                       \
    TLX_RESOURCESTRING(ResultatsStandards, RS_##Nom, Texte)                                                   \
    void Nom::GetLibelle(String& ALibelle) { ALibelle = LoadResString(RS_##Nom); }

TLX_RESULTAT_STANDARD_IMPL(TResultatBaseContexteIncorrect, u"Contexte d'appel incorrect")
TLX_RESULTAT_STANDARD_IMPL(TResultatBaseAnnulationTraitementAvecErreur,
                           u"Erreur sur traitement comptabilisée dans les Echecs")
TLX_RESULTAT_STANDARD_IMPL(TResultatBaseAnnulationTraitementSansErreur,
                           u"Erreur sur traitement comptabilisée dans les Succes")
TLX_RESULTAT_STANDARD_IMPL(TResultatBaseDroitsInsuffisants, u"Droits insuffisants")
TLX_RESULTAT_STANDARD_IMPL(TResultatBaseSuppressionElementImpossible, u"Erreur(s) lors de la suppression d'un article")
TLX_RESULTAT_STANDARD_IMPL(TResultatBaseModificationElementImpossible, u"Modification impossible")
TLX_RESULTAT_STANDARD_IMPL(TResultatBaseModificationElementParDefautImpossible, u"C'est un article par défaut !!")
TLX_RESULTAT_STANDARD_IMPL(TResultatLettreOriginaleInexistante,
                           u"Le modèle original de la lettre type est introuvable sur le disque.")
TLX_RESULTAT_STANDARD_IMPL(TResultatRepertoireLettresOriginalesInexistant,
                           u"Le répertoire contenant les lettres types originales n'existe pas.")
TLX_RESULTAT_STANDARD_IMPL(TResultatBaseLoginDejaUtilise, u"Cet identifiant est déjà utilisé !")
TLX_RESULTAT_STANDARD_IMPL(TResultatErreurFichierPhoto, u"Erreur lors de la manipulation d'un fichier photo")
TLX_RESULTAT_STANDARD_IMPL(TResultatBaseSuppressionTableauPartielle,
                           u"Erreur(s) lors de la suppression d'un tableau d'articles")
TLX_RESULTAT_STANDARD_IMPL(TResultatBaseModificationTableauPartielle,
                           u"Erreur(s) lors de la modification d'un tableau d'articles")
TLX_RESULTAT_STANDARD_IMPL(TResultatBaseCreationTableauPartielle,
                           u"Erreur(s) lors de la création d'un tableau d'articles")
TLX_RESULTAT_STANDARD_IMPL(TResultatCourrierModeleOriginalInexistant,
                           u"Le modèle original de la lettre type n'existe pas sur le disque.")
TLX_RESULTAT_STANDARD_IMPL(TResultatErreurFichierCourrier, u"Erreur lors de la manipulation d'un fichier courrier")
TLX_RESULTAT_STANDARD_IMPL(TResultatErreurLogiqueMetier, u"Erreur logique metier")

#undef TLX_RESULTAT_STANDARD_IMPL

TLX_CLASS_IMPL(TExceptionFichierExistant)

namespace {

// Every class is readable from its identity, but the two letter results, declared on first use.
struct TDeclarationResultatsStandards {
    TDeclarationResultatsStandards() {
        for (TClasseObjetSerialisable classe :
             {&TResultatBaseContexteIncorrect::ClassInfo, &TResultatBaseAnnulationTraitementAvecErreur::ClassInfo,
              &TResultatBaseAnnulationTraitementSansErreur::ClassInfo, &TResultatBaseDroitsInsuffisants::ClassInfo,
              &TResultatBaseSuppressionElementImpossible::ClassInfo,
              &TResultatBaseModificationElementImpossible::ClassInfo,
              &TResultatBaseModificationElementParDefautImpossible::ClassInfo,
              &TResultatBaseLoginDejaUtilise::ClassInfo, &TResultatErreurFichierPhoto::ClassInfo,
              &TResultatBaseSuppressionTableauPartielle::ClassInfo,
              &TResultatBaseModificationTableauPartielle::ClassInfo,
              &TResultatBaseCreationTableauPartielle::ClassInfo,
              &TResultatCourrierModeleOriginalInexistant::ClassInfo, &TResultatErreurFichierCourrier::ClassInfo,
              &TResultatErreurLogiqueMetier::ClassInfo})
            classe->DeclarerMetaInfoClasse();
        TExceptionFichierExistant::ClassInfo.DeclarerMetaInfoClasse();
    }
} g_declarationResultatsStandards;

template <class T>
void CreerResultatTableau(int32_t ANombre, ComPtr<IResultat>& AResultat) {
    auto* resultat = new T(true);
    AResultat = resultat;
    resultat->SetSansControleExistence(ANombre != 0);
}

} // namespace

void CreerResultatSuppressionTableauPartielle(int32_t ANombre, ComPtr<IResultat>& AResultat) {
    CreerResultatTableau<TResultatBaseSuppressionTableauPartielle>(ANombre, AResultat);
}

void CreerResultatModificationTableauPartielle(int32_t ANombre, ComPtr<IResultat>& AResultat) {
    CreerResultatTableau<TResultatBaseModificationTableauPartielle>(ANombre, AResultat);
}

void CreerResultatCreationTableauPartielle(int32_t ANombre, ComPtr<IResultat>& AResultat) {
    CreerResultatTableau<TResultatBaseCreationTableauPartielle>(ANombre, AResultat);
}

void TExceptionFichierExistant::Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) {
    EExceptionSerialisable::Serialiser(AFormateur, AFormat);
    AFormateur->WriteDouble(double(FDateFichier));
}

void TExceptionFichierExistant::Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) {
    EExceptionSerialisable::Deserialiser(AFormateur, AFormat);
    double date = 0;
    AFormateur->ReadDouble(date);
    FDateFichier = date;
}
