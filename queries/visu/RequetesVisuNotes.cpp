#include "queries/visu/RequetesVisuNotes.h"

#include "data/valuetypes/Notes.h"
#include "foundation/rtl/DateTime.h"
#include "foundation/rtl/FormatFloat.h"
#include "foundation/text/ChainesRessources.h"
#include "queries/visu/RequetesVisuRessource.h"
#include "queries/visu/RequetesVisuRessources.h"
#include "tables/marks/TableBrv_Devoir.h"
#include "tables/timetable/TableBrv_Matiere.h"
#include "tables/timetable/TableBrv_Service.h"
#include "tables/timetable/TableBrv_SousMatiere.h"

#include <cmath>

TLX_CLASS_IMPL(TRequetesVisuCalculMoyenne)
TLX_CLASS_IMPL(TRequetesVisuDevoir)
TLX_CLASS_IMPL(TRequetesVisuServiceNotation)

TLX_RESOURCESTRING(RequetesVisuNotes, RS_ServiceMatiere, u"%s (Matière)")
TLX_RESOURCESTRING(RequetesVisuNotes, RS_ServiceSousMatiere, u"%s (Sous-Matière)")
TLX_RESOURCESTRING(RequetesVisuNotes, RS_DescriptionDevoir, u"Ident = %d > Service = %s > Créé le = %s")
TLX_RESOURCESTRING(RequetesVisuNotes, RS_DevoirInexistant, u"Le devoir numéro %d n'existe plus")

TRequetesVisuCalculMoyenne::TRequetesVisuCalculMoyenne(TRequetesCalculMoyenne* ACalculs)
    : FCalculs(ACalculs), FAbsentLong(u"Abs"), FAbsentCourt(u"AB"), FDispenseLong(u"Disp"),
      FDispenseCourt(u"DI"), FNonNoteLong(u"N.Not"), FNonNoteCourt(u"NN"), FInapte(u"Inap"),
      FNonRendu(u"N.Rdu") {}

String TRequetesVisuCalculMoyenne::TexteNote(uint16_t ANote, bool ADeuxChiffres, bool ACourt) const {
    // An unfit pupil shows as exempted and a work not handed in as not marked in the short form.
    switch (int16_t(ANote)) {
    case -1:
    case -2:
        return String();
    case -3:
        return ACourt ? FAbsentCourt : FAbsentLong;
    case -4:
        return ACourt ? FDispenseCourt : FDispenseLong;
    case -5:
        return ACourt ? FNonNoteCourt : FNonNoteLong;
    case -6:
        return ACourt ? FDispenseCourt : FInapte;
    case -7:
        return ACourt ? FNonNoteCourt : FNonRendu;
    }
    const bool positiveCentPlus = ANote >= 25600 && ANote < 0x8000;
    return FormatFloat(positiveCentPlus ? u"000.0" : ADeuxChiffres ? u"00.00" : u"0.00", NoteEnReel(ANote));
}

String TRequetesVisuServiceNotation::NomMatiereService(uint32_t ANumero) const {
    TypeService service{};
    if (ANumero == 0 || !FServices->TryLireArticle(ANumero, service)) return String();
    TypeMatiere matiere{};
    TypeSousMatiere sousMatiere{};
    if (TXiService::ServiceEstDeGenreMatiere(service))
        return service.NumeroMatiere != 0 && FMatieres->TryLireArticle(service.NumeroMatiere, matiere)
                   ? Trim(matiere.Libelle)
                   : String();
    return service.NumeroMatiere != 0 && FSousMatieres->TryLireArticle(service.NumeroMatiere, sousMatiere)
               ? Trim(sousMatiere.Libelle)
               : String();
}

String TRequetesVisuServiceNotation::LibelleService(uint32_t ANumero) const {
    TypeService service{};
    if (ANumero == 0 || !FServices->TryLireArticle(ANumero, service)) return String();
    String texte = Format(TXiService::ServiceEstDeGenreMatiere(service) ? String(RS_ServiceMatiere)
                                                                        : String(RS_ServiceSousMatiere),
                          NomMatiereService(ANumero));
    if (service.NumeroClasse != 0) texte += u" > " + FClasses->NomClasse(service.NumeroClasse);
    if (service.NumeroGroupe != 0) texte += u" > " + FGroupes->NomGroupe(service.NumeroGroupe);
    return Trim(texte);
}

String TRequetesVisuDevoir::DateCreationDevoir(uint32_t ANumero) const {
    TypeDevoir devoir{};
    if (ANumero == 0 || !FDevoirs->TryLireArticle(ANumero, devoir) || std::trunc(devoir.DateCreation) <= 0)
        return String();
    return FormatDateTime(u"dd/mm/yy à hh:nn", devoir.DateCreation);
}

String TRequetesVisuDevoir::DescriptionDevoir(uint32_t ANumero) const {
    TypeDevoir devoir{};
    if (ANumero == 0 || !FDevoirs->TryLireArticle(ANumero, devoir))
        return Format(String(RS_DevoirInexistant), ANumero);
    return Format(String(RS_DescriptionDevoir), devoir.Ident, FServices->LibelleService(devoir.NumeroService),
                  DateCreationDevoir(ANumero));
}
