#include "data/persistence/ExceptionNet.h"
#include "server/core/ControleurAccesBaseTlx.h"
#include "users/BasesUtilisateurs.h"
#include "users/tests/BaseUtilisateursEssai.h"

#include <gtest/gtest.h>

TEST(ControleurAccesBaseTlx, ABaseIsAcceptedOnlyWhenTheLocalUserLogsIn) {
    TEnregistrementGestionEssai gestion;
    new TBaseUtilisateurDeBaseServeurTlx(0); // the registry owns it
    ComPtr<IControleurPostLecture> controleur(new TControleurAccesBaseTlx(0));
    EXPECT_THROW(controleur->Controler(), EExceptionControlePostLecture);
    essai_utilisateurs::AjouterUtilisateur(gestion.Base(), u"SPR", u"Superviseur");
    EXPECT_NO_THROW(controleur->Controler());
    TBasesUtilisateurs::Liberer();
}
