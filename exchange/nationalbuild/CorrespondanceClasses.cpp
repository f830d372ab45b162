#include "exchange/nationalbuild/CorrespondanceClasses.h"

#include "declarations/classes/ServicesClasses.h"
#include "engine/occupation/WinEffectif.h"
#include "queries/schema/BaseXiBrv.h"
#include "tables/mirrors/TableBrv_DivisionGEP.h"
#include "tables/mirrors/TableBrv_EleveGEP.h"
#include "tables/references/TableBrv_Niveau.h"
#include "tables/timetable/TableBrv_Calendrier.h"
#include "tables/timetable/TableBrv_Classe.h"

#include <algorithm>
#include <exception>

namespace correspondance_classes {

template <class F>
void Essayer(F AAppel) {
    try {
        AAppel();
    } catch (const std::exception&) {
        // a refused change leaves the class as it was
    }
}

} // namespace correspondance_classes

TTableAff_CorrespondanceClasse::TTableAff_CorrespondanceClasse(TBaseXiBrv* ABase) : FBase(ABase) {
    for (TParcoursIndex<TypeEleveGEP> p = ABase->XiEleveGEP()->GetEnumerator(); p.Suivant();)
        if (p.Article().NumeroDivision != 0) ++FEffectifs[p.Article().NumeroDivision];
    // In the order of establishment, part flag and name.
    std::vector<uint32_t> divisions;
    for (TParcoursIndex<TypeDivisionGEP> p = ABase->XiDivisionGEP()->IndexEtablissementPartieNom->GetEnumerator();
         p.Suivant();)
        if (!p.Article().Partie && !p.Article().Traite) divisions.push_back(p.Numero());
    TXiClasse* classes = ABase->XiClasse();
    while (!divisions.empty()) {
        const uint32_t division = divisions.back();
        divisions.pop_back();
        if (FLignes.count(division)) continue;
        const String nom = Trim(ABase->XiDivisionGEP()->NomDivision(division));
        const uint32_t classe = classes->ChercherParNom(nom);
        AjouterDivision(division, classe);
        TypeClasse c;
        if (classe != 0 && classes->TryLireArticle(classe, c) && c.NumeroDivisionGEP != 0 &&
            c.NumeroDivisionGEP != division && !FLignes.count(c.NumeroDivisionGEP) &&
            ABase->XiDivisionGEP()->Existe(c.NumeroDivisionGEP))
            divisions.push_back(c.NumeroDivisionGEP);
    }
    Ordonner();
}

void TTableAff_CorrespondanceClasse::AjouterDivision(uint32_t ADivision, uint32_t AClasse) {
    TypeCorrespondanceClasse r;
    r.NomClasseGEP = Trim(FBase->XiDivisionGEP()->NomDivision(ADivision));
    r.NumeroClasseGEP = ADivision;
    const auto effectif = FEffectifs.find(ADivision);
    r.EffectifClasseGEP = effectif == FEffectifs.end() ? 0 : effectif->second;
    r.NiveauClasseGEP = FBase->XiNiveau()->NiveauPredefiniDepuisLibelle(r.NomClasseGEP);
    RemplirClasse(r, AClasse);
    r.NomUtilise = NomTlx;
    FLignes[ADivision] = r;
}

void TTableAff_CorrespondanceClasse::RemplirClasse(TypeCorrespondanceClasse& R, uint32_t AClasse) const {
    TypeClasse c;
    if (AClasse != 0 && FBase->XiClasse()->TryLireArticle(AClasse, c)) {
        R.NomClasseTlx = c.Nom;
        R.NumeroClasseTlx = AClasse;
        R.EffectifClasseTlx = c.Effectif;
        R.NiveauClasseTlx = c.NumeroNiveau;
        R.Correspondance = CORR_Correspondance;
    } else {
        R.NomClasseTlx.clear();
        R.NumeroClasseTlx = R.EffectifClasseTlx = R.NiveauClasseTlx = 0;
        R.Correspondance = CORR_Ignorer;
    }
}

void TTableAff_CorrespondanceClasse::Ordonner() {
    FOrdre.clear();
    for (const auto& [division, r] : FLignes) FOrdre.push_back(division);
    std::stable_sort(FOrdre.begin(), FOrdre.end(), [&](uint32_t A, uint32_t B) {
        return CompareText(FLignes.at(A).NomClasseGEP, FLignes.at(B).NomClasseGEP) < 0;
    });
}

int32_t TTableAff_CorrespondanceClasse::LigneDeDivision(uint32_t ADivision) const {
    const auto it = std::find(FOrdre.begin(), FOrdre.end(), ADivision);
    return it == FOrdre.end() ? -1 : int32_t(it - FOrdre.begin());
}

void TTableAff_CorrespondanceClasse::Choisir(int32_t ALigne, uint32_t AClasse, TypeNomUtilise ANom,
                                             correspondance_classes::TypeCorrespondance AGenre) {
    const uint32_t division = FOrdre.at(size_t(ALigne));
    bool autre = false;
    if (AClasse != 0)
        for (auto& [d, r] : FLignes)
            if (d != division && r.NumeroClasseTlx == AClasse) {
                RemplirClasse(r, 0);
                autre = true;
            }
    TypeClasse c;
    if (!autre && AClasse != 0 && FBase->XiClasse()->TryLireArticle(AClasse, c) && c.NumeroDivisionGEP != 0 &&
        c.NumeroDivisionGEP != division && !FLignes.count(c.NumeroDivisionGEP) &&
        FBase->XiDivisionGEP()->Existe(c.NumeroDivisionGEP))
        AjouterDivision(c.NumeroDivisionGEP, 0);
    TypeCorrespondanceClasse& r = FLignes.at(division);
    RemplirClasse(r, AClasse);
    r.NomUtilise = ANom;
    r.Correspondance = AGenre;
    Ordonner();
}

void TTableAff_CorrespondanceClasse::BasculerNom(int32_t ALigne) {
    TypeCorrespondanceClasse& r = FLignes.at(FOrdre.at(size_t(ALigne)));
    if (r.Correspondance == CORR_Correspondance) r.NomUtilise = r.NomUtilise == NomTlx ? NomGEP : NomTlx;
}

String TTableAff_CorrespondanceClasse::TexteClasse(int32_t ALigne, const String& ASource) const {
    const TypeCorrespondanceClasse& r = Ligne(ALigne);
    switch (r.Correspondance) {
    case CORR_Correspondance: return r.NomClasseTlx;
    case CORR_Creation: return r.NomClasseGEP + u" (Issue de " + ASource + u")";
    case CORR_Ignorer: break;
    }
    return String();
}

String TTableAff_CorrespondanceClasse::NomChoisi(int32_t ALigne) const {
    const TypeCorrespondanceClasse& r = Ligne(ALigne);
    if (r.Correspondance == CORR_Creation || (r.Correspondance == CORR_Correspondance && r.NomUtilise == NomGEP))
        return r.NomClasseGEP;
    return r.Correspondance == CORR_Correspondance ? r.NomClasseTlx : String();
}

bool TTableAff_CorrespondanceClasse::ClasseTenue(uint32_t AClasse) const {
    return AClasse != 0 && std::any_of(FLignes.begin(), FLignes.end(), [&](const auto& L) {
               return L.second.Correspondance == CORR_Correspondance && L.second.NumeroClasseTlx == AClasse;
           });
}

void TTableAff_CorrespondanceClasse::Valider() {
    namespace c = correspondance_classes;
    ComPtr<IServiceClasse> service = ServiceDeListe<IServiceClasse>(FBase->ListeServices());
    if (!service) return;
    TXiClasse* classes = FBase->XiClasse();
    const auto delier = [&](uint32_t ADivision, uint32_t AGardee) {
        for (const uint32_t classe : classes->NumerosClassesDeLaDivisionGEP(ADivision))
            if (classe != AGardee) c::Essayer([&] { service->ModifierDivisionGEP(classe, 0, true); });
    };
    for (const auto& ligne : FLignes) {
        // Named, not bound: the lambdas below capture them.
        const uint32_t division = ligne.first;
        const auto& r = ligne.second;
        switch (r.Correspondance) {
        case CORR_Correspondance:
            if (r.NumeroClasseTlx == 0) break;
            delier(division, r.NumeroClasseTlx);
            c::Essayer([&] { service->ModifierDivisionGEP(r.NumeroClasseTlx, division, true); });
            if (r.NomUtilise == NomGEP) c::Essayer([&] { service->ModifierNom(r.NumeroClasseTlx, r.NomClasseGEP); });
            c::Essayer([&] { service->ModifierEffectif(r.NumeroClasseTlx, 0); });
            break;
        case CORR_Creation: {
            uint32_t classe = 0;
            c::Essayer([&] { service->Creer(r.NomClasseGEP, false, classe); });
            if (classe == 0) break;
            c::Essayer([&] { service->ModifierDivisionGEP(classe, division, true); });
            c::Essayer([&] { service->ModifierNiveau(classe, r.NiveauClasseGEP, false); });
            if (FBase->XiCalendrier()->ExisteCalendrier())
                if (const uint32_t calendrier = FBase->XiCalendrier()->CalendrierDeRang(1))
                    c::Essayer([&] { service->ModifierCalendrierPreferentiel(classe, calendrier); });
            // The extraction mark goes through the table, as the national build's marks do.
            TypeClasse creee;
            if (classes->TryLireArticle(classe, creee) && !creee.EstExtrait) {
                creee.EstExtrait = true;
                classes->ModifierArticle(classe, creee);
            }
            break;
        }
        case CORR_Ignorer: delier(division, 0); break;
        }
    }
    CalculerEffectifs(true);
}

IFenetreCorrespondanceClasses*& FenetreCorrespondanceClasses() {
    static IFenetreCorrespondanceClasses* fenetre = nullptr;
    return fenetre;
}

void MettreEnCorrespondanceClasses(TBaseXiBrv* ABase) {
    TTableAff_CorrespondanceClasse table(ABase);
    if (IFenetreCorrespondanceClasses* fenetre = FenetreCorrespondanceClasses()) {
        if (fenetre->Montrer(table)) table.Valider();
        return;
    }
    for (int32_t ligne = 0; ligne < table.NombreLignes(); ++ligne)
        if (table.Ligne(ligne).Correspondance == CORR_Ignorer) table.Choisir(ligne, 0, NomTlx, CORR_Creation);
    table.Valider();
}
