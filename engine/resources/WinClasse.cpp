#include "engine/resources/WinClasse.h"

#include "engine/foundations/BaseMoteur.h"
#include "engine/occupation/WinEffectif.h"
#include "queries/schema/BaseXiBrv.h"
#include "tables/mirrors/TableBrv_DivisionGEP.h"
#include "tables/timetable/TableBrv_Classe.h"

bool ChercherClasseParDivisionGEP(uint32_t ANumeroDivisionGEP) {
    TXiClasse* table = BaseXiMoteur()->XiClasse();
    table->Courant().Contenu.NumeroDivisionGEP = ANumeroDivisionGEP;
    table->Courant().Chercher(table->IndexDivisionGEP);
    return XiDerniereErreur == 1;
}

int32_t NombreClassesBase() { return int32_t(BaseXiMoteur()->XiClasse()->NombreArticles()); }

String NomClasseCourante() { return BaseXiMoteur()->XiClasse()->Courant().Contenu.Nom; }

bool TClasse::ClasseDeNomExiste(const String& ANom, uint32_t& ANumClasse) {
    TXiClasse* table = BaseXiMoteur()->XiClasse();
    TypeClasse cle{};
    cle.Nom = ANom;
    ANumClasse = table->IndexNom->ChercherPremier(cle);
    return ANumClasse != 0;
}

TypeEnsembleCardinal TClasse::EnsembleClassesDuNiveau(uint32_t ANumeroNiveau) {
    TXiClasse* table = BaseXiMoteur()->XiClasse();
    std::vector<uint32_t> classes;
    if (ANumeroNiveau == 0)
        table->IndexNom->NumerosDansOrdre(classes);
    else
        classes = table->NumerosClassesDuNiveau(ANumeroNiveau);
    TypeEnsembleCardinal ensemble;
    ensemble.AddNotSorted(std::span<const uint32_t>(classes));
    return ensemble;
}

uint32_t TClasse::EffectifSaisi(uint32_t ANumeroClasse) {
    TypeClasse classe;
    TBaseXiBrv* base = BaseXiMoteur();
    return base != nullptr && ANumeroClasse != 0 && base->XiClasse()->TryLireArticle(ANumeroClasse, classe)
               ? classe.Effectif
               : 0;
}

int32_t TClasse::NombreEleves(uint32_t ANumeroClasse) {
    return TEffectif::EffectifCalculeDeRessourceNumero(Classe, ANumeroClasse);
}

int32_t TClasse::EffectifRetenu(uint32_t ANumeroClasse) {
    const uint32_t saisi = EffectifSaisi(ANumeroClasse);
    return saisi != 0 ? int32_t(saisi) : NombreEleves(ANumeroClasse);
}

uint32_t TClasse::DeDivisionGEP(uint32_t ANoDivisionGEP) {
    TypeClasse cle{};
    cle.NumeroDivisionGEP = ANoDivisionGEP;
    return BaseXiMoteur()->XiClasse()->IndexDivisionGEP->ChercherPremier(cle);
}

String TClasse::StrNomDivisionGEP(const TypeClasse& AClasse) {
    TypeDivisionGEP division;
    if (AClasse.NumeroDivisionGEP != 0 &&
        BaseXiMoteur()->XiDivisionGEP()->TryLireArticle(AClasse.NumeroDivisionGEP, division))
        return division.Nom;
    return AClasse.NomDivisionGEP;
}
