#include "merge/ClassePrev.h"

#include "data/persistence/ListeNetBases.h"
#include "foundation/memory/Stockage.h"
#include "foundation/objects/DictionnaireExtensions.h"
#include "tables/references/TableBrv_Niveau.h"
#include "tables/timetable/TableBrv_ClassePrev.h"
#include "tables/timetable/TableBrv_RelationClassePrevMEF.h"

TBaseXi* TClassePrev::BaseEnService() {
    ComPtr<IListeNetBases> liste = ExtensionDe<IListeNetBases>();
    return liste ? liste->GetBaseXi(int32_t(NumeroBaseCourante)) : nullptr;
}

void TClassePrev::EnsembleClassesPrevDuNiveau(uint32_t ANumeroNiveau, TypeEnsembleCardinal& AEnsemble) {
    AEnsemble.Clear();
    TXiClassePrev* classes = Table<TXiClassePrev>();
    if (!classes) return;
    const std::vector<uint32_t> numeros =
        ANumeroNiveau == 0 ? classes->TousLesNumeros() : classes->NumerosClassesPrevDuNiveau(ANumeroNiveau);
    for (uint32_t numero : numeros)
        if (classes->EstModifiable(numero)) AEnsemble.Add(numero);
}

int32_t TClassePrev::NombreClassesPrevNiveauNumero(uint32_t ANumeroNiveau) {
    TypeEnsembleCardinal ensemble;
    EnsembleClassesPrevDuNiveau(ANumeroNiveau, ensemble);
    return ensemble.Count();
}

int32_t TClassePrev::Effectif(uint32_t ANumero) {
    TXiRelationClassePrevMEF* liens = Table<TXiRelationClassePrevMEF>();
    if (!liens || ANumero == 0) return 0;
    int32_t effectif = 0;
    TypeRelationClassePrevMEF lien{};
    for (uint32_t numero : liens->NumerosRelationsClassePrevDeLaClasse(ANumero))
        if (liens->TryLireArticle(numero, lien)) effectif += int32_t(lien.Effectif);
    return effectif;
}

uint32_t TClassePrev::NumeroNiveau(uint32_t ANumero) {
    TXiClassePrev* classes = Table<TXiClassePrev>();
    TypeClassePrev classe{};
    return classes && classes->TryLireArticle(ANumero, classe) ? classe.NumeroNiveau : 0;
}

void TClassePrev::StrNom(uint32_t ANumero, String& ATexte) {
    TXiClassePrev* classes = Table<TXiClassePrev>();
    TypeClassePrev classe{};
    ATexte = classes && classes->TryLireArticle(ANumero, classe) ? classe.Nom : String();
}

void TClassePrev::StrNiveau(uint32_t ANumero, String& ATexte) {
    ATexte = String();
    const uint32_t niveau = NumeroNiveau(ANumero);
    TXiNiveau* niveaux = Table<TXiNiveau>();
    if (niveau != 0 && niveaux && niveaux->Existe(niveau)) ATexte = niveaux->LibelleNiveau(niveau, false);
}

void TClassePrev::StrNomsParRangNom(std::span<const uint32_t> ANumeros, String& ATexte,
                                    const String& ASeparateur) {
    ATexte = String();
    TXiClassePrev* classes = Table<TXiClassePrev>();
    if (!classes) return;
    // Ranks, not names, are sorted: the index's order (case ignored) is the one users see.
    TypeEnsembleCardinal rangs;
    for (uint32_t numero : ANumeros)
        if (const int32_t rang = classes->IndexNom->RangDeNumero(numero); rang > 0) rangs.Add(uint32_t(rang));
    bool premier = true;
    for (uint32_t rang : rangs) {
        TypeClassePrev classe{};
        if (!classes->TryLireArticle(classes->IndexNom->NumeroDeRang(int32_t(rang)), classe)) continue;
        if (!premier) ATexte += ASeparateur;
        ATexte += classe.Nom;
        premier = false;
    }
}
