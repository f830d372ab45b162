#include "tables/timetable/TableBrv_Violation.h"

#include "tables/people/TableBrv_Professeur.h"
#include "tables/timetable/TableBrv_Classe.h"
#include "tables/timetable/TableBrv_ContrainteMatiereClasse.h"
#include "tables/timetable/TableBrv_PartieDeClasse.h"
#include "tables/timetable/TableBrv_Salle.h"

#include <utility>

TLX_CLASS_IMPL(TXiViolation_Base)
TLX_CLASS_IMPL(TXiViolation)

TXiViolation_Base::TXiViolation_Base(TXiClasse* AClasses, TXiContrainteMatiereClasse* AContraintes,
                                     TXiPartieDeClasse* AParties, TXiProfesseur* AProfesseurs, TXiSalle* ASalles)
    : FClasses(AClasses), FContraintes(AContraintes), FParties(AParties), FProfesseurs(AProfesseurs),
      FSalles(ASalles) {
    IndexIdentite = DeclarerIndex(true, {u"FIdentite"});
    IndexRessourceDiagnostic = DeclarerIndex(
        false, {u"FIdentite.FGenreRessource", u"FIdentite.FNumeroRessource", u"FIdentite.FDiagnostic"});
    IndexDiagnostic = DeclarerIndex(false, {u"FIdentite.FDiagnostic"});
    IndexContrainteMatiere = DeclarerIndex(false, {u"FIdentite.FNumeroContrainteMatiere"});
}

void TXiViolation_Base::DeclarerReferencements() {
    TXiClientServeur::DeclarerReferencements();
    if (FContraintes) DeclarerReferencement(u"FIdentite.FNumeroContrainteMatiere", FContraintes, true);
    DeclarerReferencementParGenre<TypeGenreRessource>(u"FIdentite.FNumeroRessource", u"FIdentite.FGenreRessource",
                                                      false);
}

void TXiViolation_Base::DeclarerValeursInterdites() {
    TXiClientServeur::DeclarerValeursInterdites();
    const std::pair<TypeGenreRessource, uint32_t> reserves[] = {
        {Classe, FClasses ? FClasses->NumeroClasseVide() : 0},
        {PartieDivision, FParties ? FParties->NumeroPartieVide() : 0},
        {Professeur, FProfesseurs ? FProfesseurs->NumeroProfesseurReserve() : 0},
        {Salle, FSalles ? FSalles->NumeroSalleVide() : 0},
    };
    for (const auto& [genre, numero] : reserves)
        if (numero != 0) DeclarerValeurInterditeParGenre(u"FIdentite.FNumeroRessource", genre, numero);
}

std::vector<uint32_t> TXiViolation::NumerosViolationsDeRessource(TypeGenreRessource AGenre, uint32_t ANumero) {
    TypeViolation cle{};
    cle.FIdentite.FGenreRessource = AGenre;
    cle.FIdentite.FNumeroRessource = ANumero;
    return IndexRessourceDiagnostic->NumerosCorrespondants(cle, 2);
}

std::vector<uint32_t> TXiViolation::NumerosViolationsDeContrainteMatiere(uint32_t AContrainte) {
    TypeViolation cle{};
    cle.FIdentite.FNumeroContrainteMatiere = AContrainte;
    return IndexContrainteMatiere->NumerosCorrespondants(cle, 1);
}
