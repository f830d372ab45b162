// Corrections of the whole school base, one damage at a time: a check reports it; a correcting
// run, in one commit a logged-in client receives, repairs it, losing no row but the damaged one
// and those that exist only for it, and ends by counting what a second check still finds (none);
// a check afterwards is clean. A table's section cut short in the base file is read back into the
// served base first: the read keeps the rows before the cut and says so, and the check finds
// the rows that named the lost one.

#include "tables/schoollife/TableBrv_Dispense.h"
#include "tables/timetable/TableBrv_Matiere.h"
#include "tables/timetable/TableBrv_RelationAssouplissementMatiereRessource.h"
#include "tables/timetable/TableBrv_SaisiePrecision.h"
#include "verification/tests/VerificationBaseCompleteEssai.h"

#include <algorithm>
#include <cstring>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <string>

namespace {

using namespace essai_verification_base_complete;

// The rows of each table.
std::map<std::string, uint32_t> Comptes(TBaseXiBrv* ABase) {
    std::map<std::string, uint32_t> r;
    for (int32_t i = 0; i < ABase->NombreTables(); ++i) {
        TXiClientServeur_* t = ABase->GetTableFromIndex(i);
        r[ToUtf8(t->ClassName())] = t->NombreArticles();
    }
    return r;
}

// The tables that lost rows: "name before -> after" (a repair through a service may add some,
// such as the marks of a resource's change).
std::string Pertes(const std::map<std::string, uint32_t>& AAvant, const std::map<std::string, uint32_t>& AApres) {
    std::string r;
    for (const auto& [nom, n] : AAvant) {
        const uint32_t m = AApres.at(nom);
        if (m < n) r += nom + " " + std::to_string(n) + " -> " + std::to_string(m) + "\n";
    }
    return r;
}

// A damage: made on the clean base, it answers the rows the repair may take (as the lines
// Pertes gives between the base before the damage and after the repair).
struct TCasCorrection {
    const char* Libelle;
    std::function<std::string(TBaseEcoleCompleteEssai&)> Abimer;
};

class CorrectionsEcoleCompleteServeur : public TVerificationBaseCompleteEssai,
                                        public testing::WithParamInterface<TCasCorrection> {};

uint32_t LienDeProfesseur(TBaseXiBrv* B) {
    TXiRelationCoursRessource* liens = B->XiRelationCoursRessource();
    for (uint32_t l : *liens)
        if (liens->GetArticleExistant(l)->Contenu().GenreRessource == Professeur && liens->NombreReferences(l) > 0) return l;
    for (uint32_t l : *liens)
        if (liens->GetArticleExistant(l)->Contenu().GenreRessource == Professeur) return l;
    return 0;
}

// The base saved, its file with the last ABytes of a table's DATA section gone (the section's
// size mended, so that the sections after it stay whole), then read back into the served base,
// whose services come back as a read leaves them out: what the read reported.
std::string RelireSectionCoupee(TBaseEcoleCompleteEssai& E, const std::string& ANom, uint32_t AOctets) {
    E.Couple.Enregistrer();
    const String fichier = E.Couple.Net->NomFichier();
    std::string octets = OctetsFichierEssai(fichier);
    // "DATA", the name and the class as strings (a 32-bit count, then the bytes), then the size.
    auto chaine = [](const std::string& ATexte) {
        const uint32_t n = uint32_t(ATexte.size());
        return std::string(reinterpret_cast<const char*>(&n), 4) + ATexte;
    };
    size_t p = octets.find(chaine("DATA") + chaine(ANom));
    EXPECT_NE(p, std::string::npos) << ANom;
    if (p == std::string::npos) return {};
    p += 8 + 4 + ANom.size();
    uint32_t n = 0, taille = 0;
    std::memcpy(&n, octets.data() + p, 4);
    p += 4 + n;
    std::memcpy(&taille, octets.data() + p, 4);
    octets.erase(p + 4 + taille - AOctets, AOctets);
    taille -= AOctets;
    std::memcpy(octets.data() + p, &taille, 4);
    E.Couple.Net->Fermer(false);
    std::ofstream(ToUtf8(fichier), std::ios::binary | std::ios::trunc) << octets;
    const ComPtr<IResultat> lu = E.Couple.Lire(fichier);
    E.Couple.Net->SetListeServicesPropre(E.Liste.get());
    return lu ? ToUtf8(TexteResultats(lu.get(), false, u"\n")) : std::string();
}

const TCasCorrection cCasCorrection[] = {
    {"a course's link naming a missing teacher, named by an entry precision",
     [](TBaseEcoleCompleteEssai& E) {
         TBaseXiBrv* B = E.Base();
         TXiRelationCoursRessource* liens = B->XiRelationCoursRessource();
         const uint32_t n = LienDeProfesseur(B);
         uint32_t precisions = 0;
         for (uint32_t p : *B->XiSaisiePrecision())
             precisions += B->XiSaisiePrecision()->GetArticleExistant(p)->Contenu().NumeroRelationCoursRessource == n;
         EXPECT_GT(precisions, 0u) << "the link is named";
         TypeRelationCoursRessource r = liens->GetArticleExistant(n)->Contenu();
         r.NumeroRessource = 999;
         liens->ModifierArticleSansControle(n, r);
         const uint32_t total = liens->NombreArticles(), totalPrecisions = B->XiSaisiePrecision()->NombreArticles();
         return "TXiRelationCoursRessource " + std::to_string(total) + " -> " + std::to_string(total - 1) + "\n" +
                "TXiSaisiePrecision " + std::to_string(totalPrecisions) + " -> " +
                std::to_string(totalPrecisions - precisions) + "\n";
     }},
    {"a course's link twice",
     [](TBaseEcoleCompleteEssai& E) {
         TBaseXiBrv* B = E.Base();
         TXiRelationCoursRessource* liens = B->XiRelationCoursRessource();
         TypeRelationCoursRessource r = liens->GetArticleExistant(LienDeProfesseur(B))->Contenu();
         r.Ident = liens->ProchainIdent();
         liens->CreerArticleSansControle(r);
         return std::string();
     }},
    {"a course longer than a day",
     [](TBaseEcoleCompleteEssai& E) {
         TBaseXiBrv* B = E.Base();
         uint32_t n = 0;
         for (uint32_t c : *B->XiCours()) {
             const TypeCours& x = B->XiCours()->GetArticleExistant(c)->Contenu();
             if (!n && x.Parente == CoursSimple && x.StatutCours == EnseignementNormal) n = c;
         }
         TypeCours c = B->XiCours()->GetArticleExistant(n)->Contenu();
         c.Duree = B->ParametresGrille()->PlacesParJour() + 1;
         B->XiCours()->ModifierArticleSansControle(n, c);
         return std::string();
     }},
    {"the reserved subject gone, exemptions and relaxations naming it",
     [](TBaseEcoleCompleteEssai& E) {
         TBaseXiBrv* B = E.Base();
         TXiMatiere* matieres = B->XiMatiere();
         EXPECT_GT(B->XiDispense()->NombreArticles(), 0u);
         EXPECT_GT(B->XiRelationAssouplissementMatiereRessource()->NombreArticles(), 0u);
         matieres->Retirer(matieres->NumeroMatiereVide());
         return std::string();
     }},
    {"the courses' links section cut short in the base file, its last row named by an entry precision",
     [](TBaseEcoleCompleteEssai& E) {
         TXiRelationCoursRessource* liens = E.Base()->XiRelationCoursRessource();
         TXiSaisiePrecision* precisions = E.Base()->XiSaisiePrecision();
         // The section holds the rows in ident order: the cut takes the greatest ident.
         uint32_t dernier = 0;
         for (uint32_t l : *liens) dernier = std::max(dernier, liens->IdentDeNumero(l));
         uint32_t nommant = 0;
         for (uint32_t p : *precisions)
             nommant += liens->IdentDeNumero(precisions->GetArticleExistant(p)->Contenu().NumeroRelationCoursRessource) ==
                        dernier;
         EXPECT_GT(nommant, 0u) << "the row is named";
         const uint32_t total = liens->NombreArticles(), totalPrecisions = precisions->NombreArticles();
         const std::string lu = RelireSectionCoupee(E, "RELATIONCOURSRESSOURCE", 9);
         EXPECT_NE(lu.find("Section de la netdonnee RELATIONCOURSRESSOURCE coupée : " + std::to_string(total - 1) +
                           " articles gardés sur les " + std::to_string(total) + " annoncés"),
                   std::string::npos)
             << lu;
         EXPECT_EQ(liens->NumeroDeIdent(dernier), 0u);
         EXPECT_EQ(precisions->NombreArticles(), totalPrecisions) << "the read keeps the rows naming it";
         return "TXiRelationCoursRessource " + std::to_string(total) + " -> " + std::to_string(total - 1) + "\n" +
                "TXiSaisiePrecision " + std::to_string(totalPrecisions) + " -> " +
                std::to_string(totalPrecisions - nommant) + "\n";
     }},
};

} // namespace

TEST_P(CorrectionsEcoleCompleteServeur, ADamageIsReportedRepairedWithoutLosingValidRowsAndCheckedClean) {
    const auto avant = Comptes(B.Base());
    const std::string pertes = GetParam().Abimer(B);
    B.Couple.Enregistrer();
    EXPECT_NE(Texte(Rapport(B.Base(), false)), "") << "reported";

    size_t vues = 0;
    essai_serveur::TClientServeurEssai& temoin = Temoin(vues);
    std::vector<std::string> corrections;
    {
        ComPtr<ITransactionBase> transaction;
        B.Base()->DebuterTransaction(false, transaction);
        corrections = Rapport(B.Base(), true);
        transaction->Valider();
    }
    VerifierUnCommit(temoin, vues);
    ASSERT_FALSE(corrections.empty());
    EXPECT_EQ(corrections.back(), "Vérification après correction : aucun problème restant") << Texte(corrections);
    EXPECT_EQ(Texte(Rapport(B.Base(), false)), "") << "a check after the repair";
    EXPECT_EQ(Pertes(avant, Comptes(B.Base())), pertes) << "only the damaged rows go";
}

INSTANTIATE_TEST_SUITE_P(Damages, CorrectionsEcoleCompleteServeur, testing::ValuesIn(cCasCorrection),
                         [](const testing::TestParamInfo<TCasCorrection>& AInfo) {
                             return "Damage" + std::to_string(AInfo.index);
                         });
