// Corrections of the whole school base, one damage at a time (a dangling reference, a duplicate, a
// value out of range, a row shared that must be one's own, a missing reserved row, a section cut
// short): a check reports it; a correcting run, in one commit a logged-in client receives, repairs
// it, naming every row it deletes (compared row by row with the base before it) and losing no
// other, and ends by counting what a second check still finds (none); a check afterwards is
// clean. A table's section cut short in the base file is read back into the
// served base first: the read keeps the rows before the cut and says so, and the check finds
// the rows that named the lost one.

#include "tables/schoollife/TableBrv_Dispense.h"
#include "tables/people/TableBrv_Authentifiant.h"
#include "tables/people/TableBrv_Professeur.h"
#include "tables/timetable/TableBrv_Matiere.h"
#include "tables/timetable/TableBrv_MemoCours.h"
#include "tables/timetable/TableBrv_RelationCoursSubstitut.h"
#include "tables/timetable/TableBrv_RelationAssouplissementMatiereRessource.h"
#include "tables/timetable/TableBrv_SaisiePrecision.h"
#include "verification/tests/VerificationBaseCompleteEssai.h"

#include <algorithm>
#include <cstring>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <tuple>

namespace {

using namespace essai_verification_base_complete;

// A row of a table, and the rows of a base by table and number with their idents.
struct TLigneCorrectionEcole {
    std::string Table;
    uint32_t Numero;
    bool operator<(const TLigneCorrectionEcole& A) const { return std::tie(Table, Numero) < std::tie(A.Table, A.Numero); }
    bool operator==(const TLigneCorrectionEcole&) const = default;
};
using TLignesCorrectionEcole = std::set<TLigneCorrectionEcole>;
std::map<TLigneCorrectionEcole, uint32_t> LignesCorrectionEcole(TBaseXiBrv* ABase) {
    std::map<TLigneCorrectionEcole, uint32_t> r;
    for (int32_t i = 0; i < ABase->NombreTables(); ++i) {
        TXiClientServeur_* t = ABase->GetTableFromIndex(i);
        for (uint32_t n : t->TousLesNumeros()) r[{ToUtf8(t->ClassName()), n}] = t->IdentDeNumero(n);
    }
    return r;
}

// The rows of AAvant no longer in the base (their ident gone; for a table without idents, their
// number).
TLignesCorrectionEcole PerduesCorrectionEcole(TBaseXiBrv* ABase, const std::map<TLigneCorrectionEcole, uint32_t>& AAvant) {
    TLignesCorrectionEcole r;
    for (const auto& [ligne, ident] : AAvant) {
        TXiClientServeur_* t = nullptr;
        for (int32_t i = 0; i < ABase->NombreTables() && !t; ++i)
            if (ToUtf8(ABase->GetTableFromIndex(i)->ClassName()) == ligne.Table) t = ABase->GetTableFromIndex(i);
        if (ident != 0 ? t->NumeroDeIdent(ident) == 0 : !t->Existe(ligne.Numero)) r.insert(ligne);
    }
    return r;
}

// The rows a correcting report names as deleted along with the one it corrects.
TLignesCorrectionEcole NommeesSupprimeesCorrectionEcole(const std::vector<std::string>& ARapport) {
    static const std::regex ligne(R"(^   Suppression article effectuée \(Table (\w+) ArticleNumero (\d+)\)$)");
    TLignesCorrectionEcole r;
    std::smatch m;
    for (const std::string& l : ARapport)
        if (std::regex_match(l, m, ligne)) r.insert({m[1].str(), uint32_t(std::stoul(m[2].str()))});
    return r;
}

std::string TexteCorrectionEcole(const TLignesCorrectionEcole& ALignes) {
    std::string t;
    for (const TLigneCorrectionEcole& l : ALignes) t += l.Table + " " + std::to_string(l.Numero) + "\n";
    return t;
}

// A damage: made on the clean base, it answers the rows the correcting run deletes as the ones it
// corrects (its report names each in its own way: the table's block, the rule's message), and
// what else the repair must leave, checked on the corrected base.
struct TDegatCorrectionEcole {
    TLignesCorrectionEcole Corrigees;
    std::function<void(TBaseXiBrv*)> Apres;
};
struct TCasCorrection {
    const char* Libelle;
    std::function<TDegatCorrectionEcole(TBaseEcoleCompleteEssai&)> Abimer;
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

// The first simple normal course, on which the whole school hangs a memo and its substitutions.
uint32_t CoursSimpleCorrectionEcole(TBaseXiBrv* B) {
    for (uint32_t c : *B->XiCours()) {
        const TypeCours& x = B->XiCours()->GetArticleExistant(c)->Contenu();
        if (x.Parente == CoursSimple && x.StatutCours == EnseignementNormal) return c;
    }
    return 0;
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
         return TDegatCorrectionEcole{{{"TXiRelationCoursRessource", n}}, {}};
     }},
    {"a course's link twice",
     [](TBaseEcoleCompleteEssai& E) {
         TBaseXiBrv* B = E.Base();
         TXiRelationCoursRessource* liens = B->XiRelationCoursRessource();
         TypeRelationCoursRessource r = liens->GetArticleExistant(LienDeProfesseur(B))->Contenu();
         r.Ident = liens->ProchainIdent();
         liens->CreerArticleSansControle(r);
         return TDegatCorrectionEcole{};
     }},
    {"a course longer than a day",
     [](TBaseEcoleCompleteEssai& E) {
         TBaseXiBrv* B = E.Base();
         const uint32_t n = CoursSimpleCorrectionEcole(B);
         TypeCours c = B->XiCours()->GetArticleExistant(n)->Contenu();
         c.Duree = B->ParametresGrille()->PlacesParJour() + 1;
         B->XiCours()->ModifierArticleSansControle(n, c);
         return TDegatCorrectionEcole{};
     }},
    {"a course of no duration, with its memo, links and substitutions",
     [](TBaseEcoleCompleteEssai& E) {
         // Its rule's finding is "Duree 0" alone: its deletion names it, with what goes with it
         // (the memo, the links and their precisions, the substitutions, the substitute courses
         // the course service's unplacing takes off).
         TBaseXiBrv* B = E.Base();
         const uint32_t n = CoursSimpleCorrectionEcole(B);
         EXPECT_FALSE(B->XiMemoCours()->MemosDeCours(n).empty());
         EXPECT_FALSE(B->XiRelationCoursSubstitut()->NumerosRelationsDuCoursNormal(n).empty()) << "substituted";
         TypeCours c = B->XiCours()->GetArticleExistant(n)->Contenu();
         c.Duree = 0;
         B->XiCours()->ModifierArticleSansControle(n, c);
         return TDegatCorrectionEcole{{{"TXiCours", n}}, {}};
     }},
    {"two teachers sharing one login record",
     [](TBaseEcoleCompleteEssai& E) {
         TBaseXiBrv* B = E.Base();
         TXiProfesseur* profs = B->XiProfesseur();
         std::vector<uint32_t> avecLogin;
         for (uint32_t p : *profs)
             if (B->XiAuthentifiant()->Existe(profs->GetArticleExistant(p)->Contenu().NumeroAuthentifiant))
                 avecLogin.push_back(p);
         EXPECT_GE(avecLogin.size(), 2u);
         const uint32_t a = avecLogin.at(0), b = avecLogin.at(1);
         const uint32_t partage = profs->GetArticleExistant(a)->Contenu().NumeroAuthentifiant;
         TypeProfesseur p = profs->GetArticleExistant(b)->Contenu();
         const uint32_t ancien = p.NumeroAuthentifiant;
         p.NumeroAuthentifiant = partage;
         profs->ModifierArticleSansControle(b, p);
         // The record the second left is no one's any more, and goes; the shared one is split.
         const uint32_t identA = profs->IdentDeNumero(a), identB = profs->IdentDeNumero(b);
         return TDegatCorrectionEcole{{{"TXiAuthentifiant", partage}, {"TXiAuthentifiant", ancien}},
                            [identA, identB](TBaseXiBrv* ABase) {
                                TXiProfesseur* t = ABase->XiProfesseur();
                                const uint32_t la = t->GetArticleExistant(t->NumeroDeIdent(identA))->Contenu().NumeroAuthentifiant;
                                const uint32_t lb = t->GetArticleExistant(t->NumeroDeIdent(identB))->Contenu().NumeroAuthentifiant;
                                EXPECT_TRUE(ABase->XiAuthentifiant()->Existe(la)) << "each keeps a login";
                                EXPECT_TRUE(ABase->XiAuthentifiant()->Existe(lb)) << "each keeps a login";
                                EXPECT_NE(la, lb) << "each its own";
                            }};
     }},
    {"the reserved subject gone, exemptions and relaxations naming it",
     [](TBaseEcoleCompleteEssai& E) {
         TBaseXiBrv* B = E.Base();
         TXiMatiere* matieres = B->XiMatiere();
         EXPECT_GT(B->XiDispense()->NombreArticles(), 0u);
         EXPECT_GT(B->XiRelationAssouplissementMatiereRessource()->NombreArticles(), 0u);
         matieres->Retirer(matieres->NumeroMatiereVide());
         return TDegatCorrectionEcole{};
     }},
    {"the courses' links section cut short in the base file, its last row named by an entry precision",
     [](TBaseEcoleCompleteEssai& E) {
         TXiRelationCoursRessource* liens = E.Base()->XiRelationCoursRessource();
         TXiSaisiePrecision* precisions = E.Base()->XiSaisiePrecision();
         // The section holds the rows in ident order: the cut takes the greatest ident.
         uint32_t dernier = 0;
         for (uint32_t l : *liens) dernier = std::max(dernier, liens->IdentDeNumero(l));
         std::vector<uint32_t> nommant;
         for (uint32_t p : *precisions)
             if (liens->IdentDeNumero(precisions->GetArticleExistant(p)->Contenu().NumeroRelationCoursRessource) == dernier)
                 nommant.push_back(precisions->IdentDeNumero(p));
         EXPECT_FALSE(nommant.empty()) << "the row is named";
         const uint32_t total = liens->NombreArticles(), totalPrecisions = precisions->NombreArticles();
         const std::string lu = RelireSectionCoupee(E, "RELATIONCOURSRESSOURCE", 9);
         EXPECT_NE(lu.find("Section de la netdonnee RELATIONCOURSRESSOURCE coupée : " + std::to_string(total - 1) +
                           " articles gardés sur les " + std::to_string(total) + " annoncés"),
                   std::string::npos)
             << lu;
         EXPECT_EQ(liens->NumeroDeIdent(dernier), 0u);
         EXPECT_EQ(precisions->NombreArticles(), totalPrecisions) << "the read keeps the rows naming it";
         // They name a row that is gone: they go, each in the precisions' block.
         TDegatCorrectionEcole d;
         for (uint32_t ident : nommant) d.Corrigees.insert({"TXiSaisiePrecision", precisions->NumeroDeIdent(ident)});
         return d;
     }},
};

} // namespace

// The rows the correcting run loses are exactly the damaged ones and those it names as deleted
// with them; each row it names is gone; the base then checks clean.
TEST_P(CorrectionsEcoleCompleteServeur, ADamageIsReportedRepairedNamingEveryRowItDeletesAndCheckedClean) {
    const TDegatCorrectionEcole degat = GetParam().Abimer(B);
    B.Couple.Enregistrer();
    const std::vector<std::string> rapport = Rapport(B.Base(), false);
    EXPECT_NE(Texte(rapport), "") << "reported";
    const auto avant = LignesCorrectionEcole(B.Base());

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

    const TLignesCorrectionEcole perdues = PerduesCorrectionEcole(B.Base(), avant);
    const TLignesCorrectionEcole nommees = NommeesSupprimeesCorrectionEcole(corrections);
    TLignesCorrectionEcole expliquees = nommees;
    expliquees.insert(degat.Corrigees.begin(), degat.Corrigees.end());
    EXPECT_EQ(TexteCorrectionEcole(perdues), TexteCorrectionEcole(expliquees)) << "every row lost is named, every row named is lost\n"
                                                  << Texte(corrections);
    for (const TLigneCorrectionEcole& l : degat.Corrigees) {
        const std::string bloc = "TABLE " + l.Table, article = "Article numéro " + std::to_string(l.Numero) + " :";
        const std::string regle = "(Table " + l.Table + " ArticleNumero " + std::to_string(l.Numero) + ")";
        const bool nomme = std::any_of(corrections.begin(), corrections.end(), [&](const std::string& L) {
            return L.find(regle) != std::string::npos;
        }) || (std::find(corrections.begin(), corrections.end(), bloc) != corrections.end() &&
               std::any_of(corrections.begin(), corrections.end(),
                           [&](const std::string& L) { return L.starts_with(article); }));
        EXPECT_TRUE(nomme) << l.Table << " " << l.Numero << " is named where it is corrected";
    }
    if (degat.Apres) degat.Apres(B.Base());
}

INSTANTIATE_TEST_SUITE_P(Damages, CorrectionsEcoleCompleteServeur, testing::ValuesIn(cCasCorrection),
                         [](const testing::TestParamInfo<TCasCorrection>& AInfo) {
                             return "Damage" + std::to_string(AInfo.index);
                         });
