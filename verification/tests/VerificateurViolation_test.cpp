// The timetable's violations: each damage is reported; a correcting run stops at the first
// damaged violation and hands the violations over to the registered corrector, touching no row.

#include "verification/tables/VerificateurViolation.h"
#include "verification/tests/BaseServicesEssai.h"

#include "declarations/classes/ServicesClasses.h"
#include "engine/violations/CorrecteurViolation.h"
#include "foundation/rtl/Format.h"
#include "tables/timetable/TableBrv_Classe.h"
#include "tables/timetable/TableBrv_ContrainteMatiereClasse.h"
#include "tables/timetable/TableBrv_Cours.h"
#include "tables/timetable/TableBrv_RelationViolationCours.h"
#include "tables/timetable/TableBrv_Violation.h"

#include <gtest/gtest.h>

namespace verificateur_violation_test {

class TCorrecteurViolationEssai : public TObjetInterfacable, public virtual ICorrecteurViolation {
public:
    TCorrecteurViolationEssai() : TObjetInterfacable(false) {}
    bool ChercherInterface(const TGUID& IID, void** Obj) override {
        return InterfacesDe<ICorrecteurViolation>(this, IID, Obj) || TObjetInterfacable::ChercherInterface(IID, Obj);
    }
    void DesactiverGestionViolations() override { ++Appels; }
    int Appels = 0;
};

class VerificateurViolation : public ::testing::Test {
protected:
    VerificateurViolation() {
        TypeCours c{};
        B.Base()->XiCours()->RemplirArticleDefaut(c);
        c.Ident = B.Base()->XiCours()->ProchainIdent();
        Cours = B.Base()->XiCours()->CreerArticleSansControle(c);
        B.Service<IServiceClasse>()->Creer(u"6A", false, Classe);
        TXiContrainteMatiereClasse* contraintes = B.Base()->XiContrainteMatiereClasse();
        TypeContrainteMatiereClasse m{};
        contraintes->RemplirArticleDefaut(m);
        m.Ident = contraintes->ProchainIdent();
        Contrainte = contraintes->CreerArticleSansControle(m);
    }
    // A violation of the class on its own first day, with a course link unless told otherwise.
    uint32_t Violation(TypeDiagnostic ADiagnostic, uint32_t AContrainte, uint64_t ASemaines = 0b110,
                       bool AAvecCours = true) {
        TXiViolation* t = B.Base()->XiViolation();
        TypeViolation v{};
        t->RemplirArticleDefaut(v);
        v.Ident = t->ProchainIdent();
        v.FIdentite.FGenreRessource = TypeGenreRessource::Classe;
        v.FIdentite.FNumeroRessource = Classe;
        v.FIdentite.FPremierJour = v.FIdentite.FDernierJour = TypeJourViole(FJours++);
        v.FIdentite.FDiagnostic = ADiagnostic;
        v.FIdentite.FNumeroContrainteMatiere = AContrainte;
        v.FDomaineViole = TypeDomaine::DepuisBits(ASemaines);
        const uint32_t n = t->CreerArticleSansControle(v);
        EXPECT_NE(n, 0u);
        if (AAvecCours) {
            TXiRelationViolationCours* liens = B.Base()->XiRelationViolationCours();
            TypeRelationViolationCours r{};
            liens->RemplirArticleDefaut(r);
            r.Ident = liens->ProchainIdent();
            r.FNumeroCours = r.FNumeroCoursPere = Cours;
            r.FNumeroViolation = n;
            EXPECT_NE(liens->CreerArticleSansControle(r), 0u);
        }
        return n;
    }
    String Verifier(bool ACorriger) { return B.Verifier<TVerificateurViolation>(B.Base()->XiViolation(), ACorriger); }
    static String Ligne(const char16_t* ATexte, uint32_t N) {
        return Format(u"%s (Table TXiViolation ArticleNumero %d)", String(ATexte), N);
    }

    TBaseServicesEssai B;
    uint32_t Cours = 0, Classe = 0, Contrainte = 0; // a subject constraint that is there
    int FJours = 0;
};


TEST_F(VerificateurViolation, EachDamageIsReportedAndACheckWritesNothing) {
    Violation(DiagOccupe, 0);
    Violation(DiagSuccessionMatiere, 0, 0b110, true);
    EXPECT_EQ(Verifier(false), Ligne(u"Contrainte matière référencée", 2)) << "a class's subject diagnostic names one";
    const uint32_t occupe = Violation(DiagOccupe, Contrainte);
    const uint32_t sansCours = Violation(DiagOccupe, 0, 0b110, false);
    const uint32_t semaine0 = Violation(DiagOccupe, 0, 0b1);
    const uint32_t semaine53 = Violation(DiagOccupe, 0, uint64_t(1) << 53);
    const uint32_t semaine52 = Violation(DiagOccupe, 0, uint64_t(1) << 52);
    const std::string octets = B.OctetsFichier();
    EXPECT_EQ(Verifier(false), Ligne(u"Contrainte matière référencée", 2) + u"\r\n" +
                                   Ligne(u"Contrainte matière référencée (devrait être 0)", occupe) + u"\r\n" +
                                   Ligne(u"Violation sans relations", sansCours) + u"\r\n" +
                                   Ligne(u"DomaineViole", semaine0) + u"\r\n" + Ligne(u"DomaineViole", semaine53));
    EXPECT_EQ(B.OctetsFichier(), octets);
    EXPECT_TRUE(B.Base()->XiViolation()->Existe(semaine52));
}

TEST_F(VerificateurViolation, ACorrectionHandsOverToTheCorrectorOnceAndStopsTheTable) {
    const uint32_t occupe = Violation(DiagOccupe, Contrainte);
    const uint32_t sansCours = Violation(DiagOccupe, 0, 0b110, false);
    const std::string octets = B.OctetsFichier();

    // Without a corrector the rows only get reported.
    Verifier(true);
    EXPECT_EQ(B.OctetsFichier(), octets);

    TCorrecteurViolationEssai correcteur;
    TSingletonDictionnaireExtensions::AjouterExtension(ICorrecteurViolation::IID, &correcteur);
    Verifier(true);
    TSingletonDictionnaireExtensions::SupprimerExtension(ICorrecteurViolation::IID);
    EXPECT_EQ(correcteur.Appels, 1) << "the table's verification ends after the first damaged violation";
    EXPECT_EQ(B.Lire<TypeViolation>(B.Base()->XiViolation(), occupe).FIdentite.FNumeroContrainteMatiere, Contrainte);
    EXPECT_TRUE(B.Base()->XiViolation()->Existe(sansCours));
}

} // namespace verificateur_violation_test
