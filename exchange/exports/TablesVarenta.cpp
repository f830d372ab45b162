#include "exchange/exports/TablesVarenta.h"

#include "exchange/exports/ExportTableXML.h"
#include "exchange/exports/FichierDBase.h"

#include <initializer_list>

namespace TablesVarentaImpl {
// The text of an ordinal in a list, AAutre past its end.
String TexteDe(size_t AOrdinal, std::initializer_list<const char16_t*> ATextes, const char16_t* AAutre = u"") {
    return AOrdinal < ATextes.size() ? String(ATextes.begin()[AOrdinal]) : String(AAutre);
}
} // namespace TablesVarentaImpl

using TablesVarentaImpl::TexteDe;

ComPtr<IExportTable> CreerExportTable(const String& ANomTable, uint8_t AGenre) {
    return AGenre == 1 ? CreerExportTableXML(ANomTable + u".XML") : CreerExportDBase(ANomTable + u".DBF");
}

void AjouterAvecSeparateur(const String& ATexte, const String& ASeparateur, String& AListe) {
    if (!AListe.empty()) AListe += ASeparateur;
    AListe += ATexte;
}

int32_t TypeMinutesGrilleVarenta::MinutesDePlaces(int32_t ANbPlaces) const {
    return ANbPlaces < 0 ? 0 : ANbPlaces * MinutesParPlace;
}

int32_t TypeMinutesGrilleVarenta::MinutesDePlace(int32_t APlace) const {
    if (APlace < 0 || APlace >= NbPlaces || PlacesParJour <= 0) return -1;
    return (APlace % PlacesParJour) * MinutesParPlace + (APlace / PlacesParJour) * 1440 + MinutesPremiereHeure;
}

String TexteEtatCours(TypeEtatCours AEtat) { return TexteDe(AEtat, {u"Echec", u"Impose", u"Pose", u"APoser"}); }

String TexteGenrePeriode(TypeGenrePeriode AGenre) {
    return TexteDe(AGenre, {u"SemaineA", u"SemaineB", u"SemaineAB", u"SemaineQ"});
}

String TexteModeRepartition(TypeModeRepartition AMode) {
    return TexteDe(static_cast<size_t>(AMode), {u"", u"Simple", u"Alterne", u"SimpleQ", u"AlterneQ", u"Personnalise"});
}

String TexteParenteCours(TypeParenteCours AParente) { return TexteDe(AParente, {u"", u"Pere", u"Fils"}); }

String TexteModaliteElection(TypeModaliteDElection AModalite) {
    return TexteDe(AModalite, {u"", u"S", u"O", u"F", u"N", u"X"});
}

String TexteGenreConvoque(TypeGenreConvocationConseil AGenre) {
    return TexteDe(AGenre, {u"President", u"Eleve", u"Responsable", u"AutrePersonnel"});
}

String TexteStatutMotif(TypeStatutMotif AStatut) {
    return TexteDe(AStatut, {u"Aucun", u"Administratif", u"Personnel", u"Accompagnateur", u"Eleve"});
}

String TexteSupport(TypeSupport ASupport) { return TexteDe(ASupport, {u"Principal", u"Secondaire", u"Gele"}, u"?"); }
