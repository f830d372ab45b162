#include "tables/timetable/TableBrv_ContrainteMatiereClasse.h"

#include "tables/timetable/TableBrv_Classe.h"
#include "tables/timetable/TableBrv_Matiere.h"

#include <algorithm>

TLX_CLASS_IMPL(TXiContrainteMatiereClasse_Base)
TLX_CLASS_IMPL(TXiContrainteMatiereClasse)

TXiContrainteMatiereClasse_Base::TXiContrainteMatiereClasse_Base(TXiClasse* AClasses, TXiMatiere* AMatieres)
    : FClasses(AClasses), FMatieres(AMatieres) {
    IndexClasseMatieresGenre =
        DeclarerIndex(true, {u"NumeroClasse", u"NumeroMatiere1", u"NumeroMatiere2", u"Incompatibilite"});
    IndexMatieresClasse = DeclarerIndex(false, {u"NumeroMatiere1", u"NumeroMatiere2", u"NumeroClasse"});
    IndexClasseMatiere2Genre = DeclarerIndex(false, {u"NumeroClasse", u"NumeroMatiere2", u"Incompatibilite"});
    IndexMatiere2 = DeclarerIndex(false, {u"NumeroMatiere2"});
}

void TXiContrainteMatiereClasse_Base::DeclarerReferencements() {
    TXiClientServeur::DeclarerReferencements();
    if (FClasses) DeclarerReferencement(u"NumeroClasse", FClasses, true);
    if (FMatieres) {
        DeclarerReferencement(u"NumeroMatiere1", FMatieres, false);
        DeclarerReferencement(u"NumeroMatiere2", FMatieres, false);
    }
}

void TXiContrainteMatiereClasse_Base::DeclarerValeursInterdites() {
    TXiClientServeur::DeclarerValeursInterdites();
    if (const uint32_t vide = FClasses ? FClasses->NumeroClasseVide() : 0) DeclarerValeurInterdite(u"NumeroClasse", vide);
    if (const uint32_t vide = FMatieres ? FMatieres->NumeroMatiereVide() : 0) {
        DeclarerValeurInterdite(u"NumeroMatiere1", vide);
        DeclarerValeurInterdite(u"NumeroMatiere2", vide);
    }
}

void TXiContrainteMatiereClasse::RemplirArticleDefaut(TypeContrainteMatiereClasse& ARecord) {
    TXiContrainteMatiereClasse_Base::RemplirArticleDefaut(ARecord);
    ARecord.Incompatibilite = Rien;
    ARecord.GenreSuccessionImposee = gsiAucune;
}

std::vector<uint32_t> TXiContrainteMatiereClasse::ContraintesDeLaMatiere(uint32_t AMatiere) {
    std::vector<uint32_t> numeros = ContraintesDeMatiere1(AMatiere);
    const std::vector<uint32_t> secondes = ContraintesDeMatiere2(AMatiere);
    numeros.insert(numeros.end(), secondes.begin(), secondes.end());
    std::sort(numeros.begin(), numeros.end());
    numeros.erase(std::unique(numeros.begin(), numeros.end()), numeros.end());
    return numeros;
}

bool TXiContrainteMatiereClasse::ChercherContrainte(uint32_t AClasse, uint32_t AMatiere1, uint32_t AMatiere2,
                                                    TypeIncompatibiliteMatiereClasse AIncompatibilite,
                                                    uint32_t& ANumero) {
    TypeContrainteMatiereClasse cle{};
    cle.NumeroClasse = AClasse;
    cle.NumeroMatiere1 = AMatiere1;
    cle.NumeroMatiere2 = AMatiere2;
    cle.Incompatibilite = AIncompatibilite;
    ANumero = IndexClasseMatieresGenre->Chercher(cle);
    return ANumero != 0;
}

bool TXiContrainteMatiereClasse::ExisteContrainteSymetrique(const TypeContrainteMatiereClasse& AContrainte,
                                                            uint32_t& ANumero) {
    ANumero = 0;
    if (AContrainte.NumeroMatiere1 == AContrainte.NumeroMatiere2) return false;
    if (IncompatibilitesOrientees.Contains(AContrainte.Incompatibilite)) return false;
    return ChercherContrainte(AContrainte.NumeroClasse, AContrainte.NumeroMatiere2, AContrainte.NumeroMatiere1,
                              AContrainte.Incompatibilite, ANumero);
}
