// "LIBL", current layout:
//   string tag | string week A | string week B | canary | Integer n (the grid's places per day
//   plus one) | for the start then the end position, places 0 to n - 1: TDateTime the hour,
//   Boolean shown on screen, Boolean shown in print | canary | one label per sequence of the
//   day: string its text, Boolean on screen, Boolean in print | canary
// The number of sequence labels is not stored: the reader reads the grid's sequences per day
// ("GRL" is read before), so the writer writes exactly that many, whatever the labels held
// when the grid last changed (a label the settings lack is written empty and hidden, as the
// settings show it). Bases of the timetabling product before 16.0.2 hold a canary and
// seven dropped strings before the sequences. Bases of the marks product before 20: tag, then
// for the start then the end position, places per day + 1 raw records of 32 bytes (hour at 0,
// screen flag at 8, print flag at 9; the last record of each position unused).

#include "data/settings/ParametresBrv_Grille.h"
#include "data/settings/ParametresBrv_Libelle.h"
#include "foundation/rtl/Exceptions.h"
#include "foundation/rtl/Streams.h"
#include "foundation/serialisation/Formatter.h"
#include "storage/parametres/NetParametresBrv.h"

#include <cstring>

TLX_NET_PARAMETRES_IMPL(TNetParametresLibelle, TParametresLibelle)

void TNetParametresLibelle::Ecrire(IFormatter* AFormateur) {
    inherited::Ecrire(AFormateur);
    const TParametresLibelle& p = *FParametresBloc;
    const TParametresGrille* grille = ParametresDeClasse<TParametresGrille>(BaseXi());
    AFormateur->WriteString(p.LibelleSemaineA());
    AFormateur->WriteString(p.LibelleSemaineB());
    EcrireCanary(AFormateur);
    const int32_t n = int32_t(grille ? grille->PlacesParJour() : 0) + 1;
    AFormateur->WriteInteger(n);
    for (TypePositionPlage position : {H_Debut, H_Fin})
        for (uint32_t place = 0; place < uint32_t(n); ++place) {
            AFormateur->WriteDateTime(p.GetHeureLibelleHoraire(position, place));
            AFormateur->WriteBool(p.GetAffichageHeureLibelleHoraire(position, place, Ecran));
            AFormateur->WriteBool(p.GetAffichageHeureLibelleHoraire(position, place, Imprimante));
        }
    EcrireCanary(AFormateur);
    const uint32_t nombreSequences = grille ? grille->SequencesParJour() : 0;
    for (uint32_t sequence = 0; sequence < nombreSequences; ++sequence) {
        AFormateur->WriteString(p.GetStrSequence(sequence));
        AFormateur->WriteBool(p.GetAffichageSequence(sequence, Ecran));
        AFormateur->WriteBool(p.GetAffichageSequence(sequence, Imprimante));
    }
    EcrireCanary(AFormateur);
}

void TNetParametresLibelle::Lire(IFormatter* AFormateur) {
    TParametresLibelle& p = *FParametresBloc;
    const TParametresGrille* grille = ParametresDeClasse<TParametresGrille>(BaseXi());
    inherited::Lire(AFormateur);
    if (ProduitBase() == PVQ_VARENTA && VersionInferieureA({20})) {
        p.InitialiserValeurs();
        const uint32_t places = grille ? grille->PlacesParJour() : 0;
        p.ReinitialiserLibellesHoraire();
        for (TypePositionPlage position : {H_Debut, H_Fin})
            for (uint32_t place = 0; place <= places; ++place) {
                uint8_t brut[32];
                LireOctets(AFormateur, brut, sizeof brut);
                if (place == places) continue;
                double heure;
                std::memcpy(&heure, brut, 8);
                p.SetHeureLibelleHoraire(position, place, TDateTime(heure));
                p.SetAffichageHeureLibelleHoraire(position, place, brut[8] != 0, Ecran);
                p.SetAffichageHeureLibelleHoraire(position, place, brut[9] != 0, Imprimante);
            }
        return;
    }
    p.SetLibelleSemaineA(LireChaine(AFormateur));
    p.SetLibelleSemaineB(LireChaine(AFormateur));
    LireCanary(AFormateur);
    const int32_t n = LireInteger(AFormateur);
    TStream* flux = AFormateur->GetStream();
    if (n < 0 || int64_t(n) * 2 * 10 > flux->Size() - flux->Position()) throw EReadError(rtl_messages::SReadError);
    p.ReinitialiserLibellesHoraire();
    for (TypePositionPlage position : {H_Debut, H_Fin})
        for (uint32_t place = 0; place < uint32_t(n); ++place) {
            p.SetHeureLibelleHoraire(position, place, LireDateTime(AFormateur));
            p.SetAffichageHeureLibelleHoraire(position, place, LireBooleen(AFormateur), Ecran);
            p.SetAffichageHeureLibelleHoraire(position, place, LireBooleen(AFormateur), Imprimante);
        }
    if (ProduitBase() == PVQ_TLX && VersionInferieureA({16, 0, 2})) {
        LireCanary(AFormateur);
        for (int i = 0; i < 7; ++i) LireChaine(AFormateur);
    }
    LireCanary(AFormateur);
    // A label takes at least 6 bytes (an empty text and two flags).
    const uint32_t nombreSequences = grille ? grille->SequencesParJour() : 0;
    if (int64_t(nombreSequences) * 6 > flux->Size() - flux->Position()) throw EReadError(rtl_messages::SReadError);
    TSequenceDynArray sequences(nombreSequences);
    for (TypeSequence& sequence : sequences) {
        sequence.StrSequence = LireChaine(AFormateur);
        sequence.AffichageSequence[Ecran] = LireBooleen(AFormateur);
        sequence.AffichageSequence[Imprimante] = LireBooleen(AFormateur);
    }
    p.ChargerSequences(sequences);
    LireCanary(AFormateur);
}
