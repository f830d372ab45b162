#include "declarations/ErreursServicesCours.h"

#include "declarations/IdentsErreurs.h"

TLX_CLASS_IMPL(ERessourceRefuseeDansCours)
TLX_CLASS_IMPL(EDomaineRefusePourCours)
TLX_CLASS_IMPL(ENommageRessource)
TLX_CLASS_IMPL(ERepartitionCoursComplexe)
TLX_CLASS_IMPL(EErreurPoseSubstitut)
TLX_CLASS_IMPL(EErreurPoseSubstitutHorsDomaineCours)
TLX_CLASS_IMPL(EErreurPoseSubstitutSansRessource)
TLX_CLASS_IMPL(EErreurPoseSubstitutGeneral)
TLX_CLASS_IMPL(EErreurPoseSubstitutFairePlace)
TLX_CLASS_IMPL(EErreurDeplacerSolidairementPoseSubstituts)
TLX_CLASS_IMPL(EErreurDatesIncoherentes)
TLX_CLASS_IMPL(EErreurSansClasse)
TLX_CLASS_IMPL(EErreurClasse)

namespace {

// Readable by class name from a reply. EErreurPoseSubstitut itself is among them (declaring its
// subclasses declares it too): the substitute API raises it as such (a reference course that no
// longer exists), and a reply naming a class the reader does not know fails to read instead of
// giving the caller the error.
struct TDeclarationErreursServicesCours {
    TDeclarationErreursServicesCours() {
        for (TClasseExceptionSerialisable c :
             {&ERessourceRefuseeDansCours::ClassInfo, &EDomaineRefusePourCours::ClassInfo,
              &ENommageRessource::ClassInfo, &ERepartitionCoursComplexe::ClassInfo, &EErreurPoseSubstitut::ClassInfo,
              &EErreurPoseSubstitutHorsDomaineCours::ClassInfo, &EErreurPoseSubstitutSansRessource::ClassInfo,
              &EErreurPoseSubstitutGeneral::ClassInfo, &EErreurPoseSubstitutFairePlace::ClassInfo,
              &EErreurDeplacerSolidairementPoseSubstituts::ClassInfo,
              &EErreurDatesIncoherentes::ClassInfo, &EErreurSansClasse::ClassInfo, &EErreurClasse::ClassInfo})
            c->DeclarerMetaInfoClasse();
    }
} g_declarationErreursServicesCours;

String MessagePoseSubstitut(const TypeObstaclesSuperposition& AConditions) {
    String message;
    if (AConditions != TypeObstaclesSuperposition{rasRessourceAbsente})
        message = u"Certains cours gênants ne sont pas dépositionnables\r\n";
    if (AConditions.Contains(rasRessourceAbsente)) message += u"Certains profs sont absents";
    if (AConditions.Contains(rasJourFerie)) message += u"Présence de jour férié";
    return message;
}

} // namespace

EErreurPoseSubstitutGeneral::EErreurPoseSubstitutGeneral(TXiClientServeur_* ATableCours,
                                                         std::span<const uint32_t> ACoursGenants,
                                                         const TypeObstaclesSuperposition& AConditionsBloquantes)
    : EErreurPoseSubstitut(MessagePoseSubstitut(AConditionsBloquantes)), FTableCOurs(ATableCours),
      ConditionsBloquantes(AConditionsBloquantes), CoursGenants(ACoursGenants.begin(), ACoursGenants.end()) {}

void EErreurPoseSubstitutGeneral::Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) {
    EErreurPoseSubstitut::Serialiser(AFormateur, AFormat);
    AFormateur->WriteString(idents_erreurs::NomStockeTable(FTableCOurs));
    AFormateur->Write(&ConditionsBloquantes, TypeInfo<TypeObstaclesSuperposition>());
    idents_erreurs::EcrireIdents(AFormateur, FTableCOurs, CoursGenants);
}

void EErreurPoseSubstitutGeneral::Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) {
    EErreurPoseSubstitut::Deserialiser(AFormateur, AFormat);
    FTableCOurs = idents_erreurs::TableStockee(AFormateur);
    AFormateur->Read(&ConditionsBloquantes, TypeInfo<TypeObstaclesSuperposition>());
    idents_erreurs::LireIdents(AFormateur, FTableCOurs, CoursGenants);
}

EErreurPoseSubstitutFairePlace::EErreurPoseSubstitutFairePlace(TXiClientServeur_* ATableCours,
                                                               std::span<const uint32_t> ACoursGenants,
                                                               const TypeObstaclesSuperposition& AConditionsBloquantes,
                                                               const TypePlaceEtDuree& AEmplacement)
    : EErreurPoseSubstitutGeneral(ATableCours, ACoursGenants, AConditionsBloquantes), Emplacement(AEmplacement) {}

void EErreurPoseSubstitutFairePlace::Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) {
    EErreurPoseSubstitutGeneral::Serialiser(AFormateur, AFormat);
    AFormateur->WriteCardinal(Emplacement.Place);
    AFormateur->WriteCardinal(Emplacement.Duree);
    AFormateur->WriteInteger(int32_t(Emplacement.Periode));
    const TypeDomaineHebdomadaire semaines = Emplacement.Domaine;
    AFormateur->Write(&semaines, TypeInfo<TypeDomaineHebdomadaire>());
}

void EErreurPoseSubstitutFairePlace::Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) {
    EErreurPoseSubstitutGeneral::Deserialiser(AFormateur, AFormat);
    AFormateur->ReadCardinal(Emplacement.Place);
    AFormateur->ReadCardinal(Emplacement.Duree);
    int32_t periode = 0;
    AFormateur->ReadInteger(periode);
    // A week kind the enumeration does not hold fails the read.
    if (periode < int32_t(SemaineA) || periode > int32_t(SemaineQ)) throw EReadError(rtl_messages::SReadError);
    Emplacement.Periode = TypeGenrePeriode(periode);
    TypeDomaineHebdomadaire semaines;
    AFormateur->Read(&semaines, TypeInfo<TypeDomaineHebdomadaire>());
    Emplacement.Domaine = TypeDomaine(semaines);
}
