#include "foundation/serialisation/BinaryFormatter.h"
#include "foundation/serialisation/tests/Octets.h"
#include "server/results/ResultatsStandards.h"

#include <gtest/gtest.h>

#include <functional>

TEST(ResultatsStandards, MessagesErrorsAndCancellations) {
    const struct {
        TResultat* Resultat;
        const char16_t* Message;
        bool Erreur;
        bool Annulation;
    } cas[] = {
        {new TResultatBaseContexteIncorrect, u"Contexte d'appel incorrect", true, false},
        {new TResultatBaseAnnulationTraitementAvecErreur, u"Erreur sur traitement comptabilisée dans les Echecs", true, true},
        {new TResultatBaseAnnulationTraitementSansErreur, u"Erreur sur traitement comptabilisée dans les Succes", false, true},
        {new TResultatBaseDroitsInsuffisants, u"Droits insuffisants", true, true},
        {new TResultatBaseModificationElementParDefautImpossible, u"C'est un article par défaut !!", true, false},
        {new TResultatBaseLoginDejaUtilise, u"Cet identifiant est déjà utilisé !", true, false},
        {new TResultatErreurFichierPhoto, u"Erreur lors de la manipulation d'un fichier photo", false, false},
        {new TResultatErreurLogiqueMetier, u"Erreur logique metier", true, false},
        {new TResultatBaseSuppressionTableauPartielle, u"Erreur(s) lors de la suppression d'un tableau d'articles", false, false},
    };
    for (const auto& c : cas) {
        ComPtr<IResultat> resultat(c.Resultat);
        SCOPED_TRACE(ToUtf8(c.Resultat->ClassName()));
        String message;
        resultat->GetLibelle(message);
        EXPECT_EQ(message, c.Message);
        EXPECT_EQ(resultat->EstErreur(), c.Erreur);
        EXPECT_EQ(resultat->EstAnnulation(), c.Annulation);
    }
    EXPECT_THROW(ComPtr<IResultat>(new TResultatBaseDroitsInsuffisants)->Declencher(), EResultatAnnulation);
    try {
        ComPtr<IResultat>(new TResultatBaseLoginDejaUtilise)->Declencher();
        ADD_FAILURE();
    } catch (const EResultatAnnulation&) {
        ADD_FAILURE();
    } catch (const EResultat&) {
    }
}

TEST(ResultatsStandards, ArrayResultsAreCreatedOfTheirClass) {
    const struct {
        void (*Creer)(int32_t, ComPtr<IResultat>&);
        TClass Classe;
    } cas[] = {
        {&CreerResultatSuppressionTableauPartielle, ClassOf<TResultatBaseSuppressionTableauPartielle>()},
        {&CreerResultatModificationTableauPartielle, ClassOf<TResultatBaseModificationTableauPartielle>()},
        {&CreerResultatCreationTableauPartielle, ClassOf<TResultatBaseCreationTableauPartielle>()},
    };
    for (const auto& c : cas) {
        ComPtr<IResultat> resultat;
        c.Creer(0, resultat);
        ASSERT_TRUE(resultat);
        EXPECT_EQ(ObjetDe(resultat.get())->ClassType(), c.Classe);
        ComPtr<IEditionResultatOperationTableau> edition = Supports<IEditionResultatOperationTableau>(resultat);
        ASSERT_TRUE(edition);
        edition->AjouterErreur(3);
        EXPECT_TRUE(resultat->EstErreur());
    }
}

// The file's date travels after the message, and the exception is raised again with its class.
TEST(ResultatsStandards, AnExistingFileTravelsWithItsDate) {
    TExceptionFichierExistant exception(u"existe", TDateTime(2.5));
    TMemoryStream flux;
    TBinaryFormatter formateur(nullptr, true, &flux, false);
    formateur.WriteObject(&exception, &TFSComplet::ClassInfo);
    EXPECT_EQ(Contenu(flux), Chaine("TEXCEPTIONFICHIEREXISTANT") + Chaine("existe") + Hex("00 00 00 00 00 00 04 40"));
    flux.SetPosition(0);
    std::unique_ptr<TObject> lu(formateur.ReadObject(&TFSComplet::ClassInfo));
    auto* relue = dynamic_cast<TExceptionFichierExistant*>(lu.get());
    ASSERT_TRUE(relue);
    EXPECT_EQ(relue->Message(), u"existe");
    EXPECT_EQ(double(relue->FDateFichier), 2.5);
}
