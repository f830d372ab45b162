#include "merge/tables/FusionGroupe.h"

#include "merge/CustomFusionBasesTlx.h"
#include "merge/tables/FusionMiroirGEP.h"
#include "queries/schema/BaseXiBrv.h"
#include "tables/mirrors/TableBrv_GroupeGEP.h"
#include "tables/references/TableBrv_Contrat.h"
#include "tables/references/TableBrv_Niveau.h"
#include "tables/timetable/TableBrv_Classe.h"
#include "tables/timetable/TableBrv_PartieDeClasse.h"
#include "tables/timetable/TableBrv_Partition.h"
#include "tables/timetable/TableBrv_RelationGroupeComposante.h"

#include <algorithm>

TFusionGroupe::TypeComposition TFusionGroupe::Composition(TBaseXiBrv* ABase, uint32_t AGroupe) {
    TypeComposition c;
    TXiRelationGroupeComposante* composantes = ABase->XiRelationGroupeComposante();
    for (uint32_t n : composantes->NumerosPartiesDeClasseDuGroupe(AGroupe)) {
        TypePartieDeClasse partie{};
        if (!ABase->XiPartieDeClasse()->TryLireArticle(n, partie)) continue;
        TypeClasse classe{};
        TypePartition partition{};
        ABase->XiClasse()->TryLireArticle(partie.NumeroClasse, classe);
        if (partie.NumeroPartition != 0) ABase->XiPartition()->TryLireArticle(partie.NumeroPartition, partition);
        c.Parties.push_back(u"<" + classe.Nom + u"> <" + partition.Nom + u"> " + partie.Nom);
    }
    for (uint32_t n : composantes->NumerosClassesComposantesDuGroupe(AGroupe)) {
        TypeClasse classe{};
        if (ABase->XiClasse()->TryLireArticle(n, classe)) c.Classes.push_back(classe.Nom);
    }
    std::sort(c.Parties.begin(), c.Parties.end());
    std::sort(c.Classes.begin(), c.Classes.end());
    return c;
}

bool TFusionGroupe::NommerSelonComposition(uint32_t ANumeroSrc, TypeGroupe& AGroupe) {
    auto* src = fusion_tlx::BaseSrc(FusionBases());
    auto* dest = fusion_tlx::BaseDest(FusionBases());
    const uint32_t homonyme = FTableDestT->ChercherParNomTlx(AGroupe.NomTlx);
    if (homonyme == 0) return true;
    const TypeComposition composition = Composition(src, ANumeroSrc);
    if (Composition(dest, homonyme) == composition) return true;
    String nom = AGroupe.NomTlx;
    for (int i = 1; i <= cNbEssaisNom; ++i) {
        nom = nom.substr(0, cLongueurRacineNom) + u"_" + IntToStr(i);
        const uint32_t pris = FTableDestT->ChercherParNomTlx(nom);
        // A group renamed by an earlier merge is met again under its new name.
        const bool memeGroupe = pris != 0 && Composition(dest, pris) == composition;
        if (memeGroupe || (pris == 0 && FTableSrcT->ChercherParNomTlx(nom) == 0)) {
            AGroupe.NomTlx = nom;
            return true;
        }
    }
    return false;
}

void TFusionGroupe::FusionnerArticleType(uint32_t ANumeroSrc, const TypeGroupe& AArticle,
                                         ComPtr<IErreur>& AErreur) {
    AErreur = nullptr;
    TFusionBases* f = FusionBases();
    TypeGroupe g = AArticle;
    if (!f->TranslaterCle(ClassOf<TXiNiveau>(), g.NumeroNiveau, false) ||
        !fusion_miroir_gep::TranslaterMiroir(*this, ClassOf<TXiGroupeGEP>(), g.NumeroGroupeGEP) ||
        !f->TranslaterCle(ClassOf<TXiContrat>(), g.NumeroContrat, false))
        return;
    g.EstExtrait = true;
    const bool predefini = g.OrigineCreation != OCGr_Utilisateur;
    if (!predefini && !NommerSelonComposition(ANumeroSrc, g)) return;
    // The name must be free in the marks product, whose names are unique too.
    g.NomVarenta = FTableDestT->NomVarentaLibre(g.NomTlx, 0);
    uint32_t dest = 0;
    if (predefini)
        TrouverOuCreerMultiIndex({FTableDestT->IndexOrigine, FTableDestT->IndexNomTlx}, AErreur, dest, {1, 0}, g,
                                 ANumeroSrc);
    else
        TrouverOuCreer(FTableDestT->IndexNomTlx, ANumeroSrc, g, dest, 0, AErreur);
}
