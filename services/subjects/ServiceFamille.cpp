#include "services/subjects/ServiceFamille.h"

#include "declarations/subjects/ServicesMatieres.h"
#include "foundation/serialisation/Resultat.h"
#include "queries/schema/BaseXiBrv.h"
#include "server/results/ResultatsStandards.h"
#include "services/people/ReferencantsPersonne.h"
#include "tables/common/ServicesBase.h"
#include "tables/references/TableBrv_Famille.h"
#include "tables/references/TableBrv_RelationFamille.h"
#include "tables/references/TableBrv_SousFamille.h"

TLX_CLASS_IMPL(TServiceFamille)

namespace {

TypeFamille LireLigneFamille(TXiFamille* ATable, uint32_t ANumero) {
    TypeFamille f;
    ATable->LireArticle(ANumero, f);
    return f;
}

[[noreturn]] void LeverFamilleModificationImpossible() {
    ComPtr<IResultat> r(new TResultatBaseModificationElementImpossible);
    r->Declencher();
    throw Exception(u"Modification impossible"); // Declencher raises
}

} // namespace

void TServiceFamille::DeclarerProxies() {
    TXiClientServeur_* t = Base()->XiFamille();
    EnregistrerService(IServiceFamille::Declaration(), 10,
                       {{u"Creer", u"ANumeroCree", t},
                        {u"AjouterGenre", u"ANumeroFamille", t},
                        {u"EnleverGenre", u"ANumeroFamille", t},
                        {u"ModifierNom", u"ANumeroFamille", t},
                        {u"ModifierGenres", u"ANumeroFamille", t},
                        {u"ModifierGenresTableau", u"ATableauFamilles.Elements", t},
                        {u"Supprimer", u"ANumeroFamille", t},
                        {u"SupprimerTableau", u"ATableauFamilles.Elements", t}});
}

void TServiceFamille::Creer(const String& ANom, const TypeGenresFamille& AGenresFamille, uint32_t& ANumeroCree) {
    TypeFamille f{};
    Base()->XiFamille()->RemplirArticleDefaut(f);
    f.Nom = ANom;
    f.GenresFamille = AGenresFamille;
    ANumeroCree = Base()->XiFamille()->CreerArticle(f);
}

void TServiceFamille::AjouterGenre(uint32_t ANumeroFamille, TypeGenreFamille AGenreFamille) {
    TXiFamille* t = Base()->XiFamille();
    TypeFamille f = LireLigneFamille(t, ANumeroFamille);
    f.GenresFamille.Include(AGenreFamille);
    t->ModifierArticle(ANumeroFamille, f);
}

// The last genre stays: the call then changes nothing.
void TServiceFamille::EnleverGenre(uint32_t ANumeroFamille, TypeGenreFamille AGenreFamille) {
    TXiFamille* t = Base()->XiFamille();
    TypeFamille f = LireLigneFamille(t, ANumeroFamille);
    f.GenresFamille.Exclude(AGenreFamille);
    if (!f.GenresFamille.Empty()) t->ModifierArticle(ANumeroFamille, f);
}

void TServiceFamille::ModifierNom(uint32_t ANumeroFamille, const String& ANom) {
    TXiFamille* t = Base()->XiFamille();
    TypeFamille f = LireLigneFamille(t, ANumeroFamille);
    f.Nom = ANom;
    t->ModifierArticle(ANumeroFamille, f);
}

ComPtr<IResultat> TServiceFamille::ModifierGenres(uint32_t ANumeroFamille, const TypeGenresFamille& AGenresAjoutes,
                                                  const TypeGenresFamille& AGenresSoustraits,
                                                  TypeOptionOperationTableau AOption) {
    TBaseXiBrv* b = Base();
    TXiFamille* t = b->XiFamille();
    ComPtr<IResultat> reponse;
    EnTransaction([&] {
        const TypeGenresFamille initiaux = LireLigneFamille(t, ANumeroFamille).GenresFamille;
        ComPtr<IResultat> resultat;
        CreerResultatSuppressionTableauPartielle(FAM_Cours + 1, resultat);
        ComPtr<IEditionResultatOperationTableau> edition = Supports<IEditionResultatOperationTableau>(resultat);
        edition->SetTable(t);
        const bool continuer = AOption != OOT_AnnulerSiErreur;
        // Additions first, so that a genre replacing the family's only one arrives before that
        // one leaves (a family never loses its last genre).
        auto parGenre = [&](auto&& AEtape) {
            for (int g = FAM_Aucun; g <= FAM_Cours; ++g) {
                try {
                    AEtape(TypeGenreFamille(g));
                } catch (EResultat& e) {
                    edition->AjouterException(&e, ANumeroFamille, continuer);
                }
            }
        };
        parGenre([&](TypeGenreFamille AGenre) {
            if (!AGenresAjoutes.Contains(AGenre) || initiaux.Contains(AGenre)) return;
            AjouterGenre(ANumeroFamille, AGenre);
            edition->AjouterReussite();
        });
        parGenre([&](TypeGenreFamille AGenre) {
            if (!AGenresSoustraits.Contains(AGenre) || !initiaux.Contains(AGenre)) return;
            if (!b->XiRelationFamille()->RelationsDeLaFamilleEtDuGenre(ANumeroFamille, AGenre).empty())
                LeverFamilleModificationImpossible();
            EnleverGenre(ANumeroFamille, AGenre);
            edition->AjouterReussite();
        });
        edition->GetResultat(reponse, AOption);
        if (LireLigneFamille(t, ANumeroFamille).GenresFamille.Empty()) LeverFamilleModificationImpossible();
    });
    return reponse;
}

ComPtr<IResultat> TServiceFamille::ModifierGenresTableau(std::span<const uint32_t> ATableauFamilles,
                                                         const TypeGenresFamille& AGenresAjoutes,
                                                         const TypeGenresFamille& AGenresSoustraits,
                                                         TypeOptionOperationTableau AOption) {
    return ExecuterTableau(Base()->XiFamille(), false, ATableauFamilles, AOption, CT_ToutesExceptions, [&](uint32_t n) {
        ComPtr<IResultat> r = ModifierGenres(n, AGenresAjoutes, AGenresSoustraits, AOption);
        // A family with refused genres is the element's failure, its own result as the child.
        if (auto tableau = Supports<IResultatOperationTableau>(r); tableau && tableau->NombreErreurs() > 0)
            r->Declencher();
    });
}

void TServiceFamille::Supprimer(uint32_t ANumeroFamille) {
    TBaseXiBrv* b = Base();
    TXiFamille* t = b->XiFamille();
    t->VerifierArticle(ANumeroFamille, false);
    EnTransaction([&] {
        const std::vector<uint32_t> sousFamilles = b->XiSousFamille()->SousFamillesDeLaFamille(ANumeroFamille);
        AppelerSiReferencants<IServiceSousFamille>(*this, sousFamilles, [&](IServiceSousFamille* s) {
            s->SupprimerTableau(sousFamilles, OOT_AnnulerSiErreur);
        });
        const std::vector<uint32_t> liens = b->XiRelationFamille()->RelationsDeLaFamille(ANumeroFamille);
        AppelerSiReferencants<IServiceRelationFamille>(*this, liens, [&](IServiceRelationFamille* s) {
            s->SupprimerTableau(liens, OOT_AnnulerSiErreur);
        });
        t->Supprimer(ANumeroFamille);
    });
}

ComPtr<IResultat> TServiceFamille::SupprimerTableau(std::span<const uint32_t> ATableauFamilles,
                                                    TypeOptionOperationTableau AOption) {
    // Only refusals are collected: no success is counted.
    return ExecuterTableau(Base()->XiFamille(), true, ATableauFamilles, AOption, CT_ToutesExceptions,
                           [&](uint32_t n) { Supprimer(n); }, false);
}
