#include "queries/notes/RequetesCalculMoyenne.h"

#include "data/settings/ParametresBrv_Notation.h"

TLX_CLASS_IMPL(TRequetesCalculMoyenne)

namespace {

constexpr uint16_t CoefficientUn = 256;
constexpr uint16_t PasDeNote = 0xFFFE; // -2
constexpr uint16_t NoteVide = 0xFFFF;  // -1
constexpr uint16_t DebutCodes = 0xFFE0;

uint16_t EnNote(uint32_t AValeur) {
    return uint16_t(AValeur);
}

// The common code of marks that are all codes: -1 gives way to any other, two different
// codes give -2.
uint16_t CodeCommun(const TypeTableauDeNotes& ANotes) {
    uint16_t resultat = PasDeNote;
    for (int32_t i = 1; i <= ANotes.NombreTotalNotes; ++i) {
        const uint16_t note = ANotes.Note(i);
        if (note == PasDeNote || note == resultat) continue;
        if (resultat == NoteVide || resultat == PasDeNote) {
            resultat = note;
        } else if (note != NoteVide) {
            return PasDeNote;
        }
    }
    return resultat;
}

uint16_t ArrondirSelonRegle(uint16_t ANote, Type_Arrondi::TypeArrondi AArrondi) {
    uint16_t note = ANote;
    switch (AArrondi) {
    case Type_Arrondi::DemiPointSuperieur: ArrondirNoteDemiPointSuperieur(note); break;
    case Type_Arrondi::PointSuperieur: ArrondirNotePointSuperieur(note); break;
    case Type_Arrondi::DixiemePointSuperieur: ArrondirNoteDixiemeSuperieur(note); break;
    case Type_Arrondi::DemiPointLePlusProche: ArrondirNoteDemiPointPlusProche(note); break;
    case Type_Arrondi::PointLePlusProche: ArrondirNotePointPlusProche(note); break;
    case Type_Arrondi::DixiemePointLePlusProche: ArrondirNoteDixiemePlusProche(note); break;
    case Type_Arrondi::PasDArrondi: break;
    }
    return note;
}

// A numeric mark's value in hundredths, negative when its sign bit is set: a mark below zero
// (kept by older bases) is not one above 128.
int64_t CentiemesSignes(uint16_t ANote) {
    const int64_t valeur = int64_t((ANote >> 8) & 0x7F) * 100 + (ANote & 0xFF);
    return (ANote & 0x8000) != 0 ? -valeur : valeur;
}

uint32_t ValeurDepuisCentiemes(uint64_t ACentiemes) {
    return uint32_t((ACentiemes / 100) << 8 | (ACentiemes % 100));
}

// The plain sum of the numeric marks and their number, summed in hundredths (what adding the
// words with their carries gives). A mark both optional and bonus raises both counters of the
// set but is one mark: the plain average divides by the marks themselves. Centiemes keeps the
// sign of the marks below zero, which Valeur (unsigned) cannot hold.
struct TSommeSimple {
    uint32_t Valeur = 0;
    uint32_t Nombre = 0;
    int64_t Centiemes = 0;
    bool AvecNegatives = false;
};
TSommeSimple SommeSimple(const TypeTableauDeNotes& ANotes) {
    uint64_t centiemes = 0;
    int64_t signes = 0;
    uint32_t nombre = 0;
    bool negatives = false;
    const uint16_t* notes = ANotes.FTableNotes.data();
    for (int32_t i = 0; i < ANotes.NombreTotalNotes; ++i) {
        const uint16_t note = notes[i];
        // EstNoteNumerique, without a call per mark: the codes are the words 0xFFF9 to 0xFFFF.
        if (note >= 0xFFF9) continue;
        centiemes += uint64_t(note >> 8) * 100 + (note & 0xFF);
        signes += CentiemesSignes(note);
        negatives = negatives || (note & 0x8000) != 0;
        ++nombre;
    }
    return {ValeurDepuisCentiemes(centiemes), nombre, signes, negatives};
}

// The plain mean of marks some of which are below zero: the hundredths rounded half away from
// zero, the sign bit set for a mean below zero.
uint16_t MoyenneSignee(const TSommeSimple& ASomme) {
    if (ASomme.Nombre == 0) return NoteDivisionParZero;
    const uint64_t absolue = uint64_t(ASomme.Centiemes < 0 ? -ASomme.Centiemes : ASomme.Centiemes);
    const uint16_t moyenne = EnNote(ValeurDepuisCentiemes((absolue + ASomme.Nombre / 2) / ASomme.Nombre));
    return ASomme.Centiemes < 0 && moyenne != 0 ? NoteNegative(moyenne) : moyenne;
}

} // namespace

uint16_t TRequetesCalculMoyenne::NoteMaximale() const {
    return uint16_t(FNotation->Valeurs().BaremeServiceNotation & 0xFFFF);
}

uint16_t TRequetesCalculMoyenne::DemiNoteMaximale() const {
    return EnNote(DiviserValeurParEntier(NoteMaximale(), 2));
}

uint16_t TRequetesCalculMoyenne::DemiBareme(uint16_t ABareme) const {
    return ABareme == NoteMaximale() ? DemiNoteMaximale() : EnNote(DiviserValeurParEntier(ABareme, 2));
}

uint32_t TRequetesCalculMoyenne::RamenerAuMaximum(uint32_t ANote, uint16_t ABareme) const {
    return DiviserValeurs(ProduitValeurs(ANote, NoteMaximale()), ABareme);
}

void TRequetesCalculMoyenne::AjouterNote(uint16_t ANote, uint16_t ACoefficient, bool AFacultatifNote,
                                         bool AFacultatifBonus, bool ASiSuperieureA10, uint16_t ABareme,
                                         bool ARamenerSur20, TypeTableauDeNotes& ANotes) const {
    if (ANotes.NombreTotalNotes >= ANotes.NombreMaxNotes) ANotes.SetNombreMaxNotes(uint16_t(ANotes.NombreMaxNotes + 5));
    const int32_t i = ++ANotes.NombreTotalNotes;
    ANotes.SetNote(i, ANote);
    const bool numerique = EstNoteNumerique(ANote);
    if (numerique) {
        if (AFacultatifBonus) ++ANotes.NombreNotesFacultativesBonus;
        if (AFacultatifNote) ++ANotes.NombreNotesFacultativesNotes;
        if (!AFacultatifBonus && !AFacultatifNote) ++ANotes.NombreNotes;
    }
    ANotes.SetCoefficient(i, numerique ? ACoefficient : 0);
    ANotes.SetFacultatifNote(i, AFacultatifNote);
    ANotes.SetFacultatifBonus(i, AFacultatifBonus);
    ANotes.SetSiSuperieureA10(i, ASiSuperieureA10);
    ANotes.SetBareme(i, ABareme);
    ANotes.SetRamenerSur20(i, ARamenerSur20);
    if (ABareme != NoteMaximale()) ++ANotes.NombreNotesSurBaremeAutreQue20;
}

uint16_t TRequetesCalculMoyenne::Arrondir(uint16_t ANote, Type_Arrondi::TypeArrondi AArrondi) const {
    if (ANote > DebutCodes) return ANote;
    uint16_t note = ArrondirSelonRegle(ANote, AArrondi);
    // A negative mark is not above M.
    if (int16_t(note) > int16_t(NoteMaximale())) note = NoteMaximale();
    return note;
}

uint32_t TRequetesCalculMoyenne::SommeNotes(const TypeTableauDeNotes& ANotes, bool APonderee) const {
    if (!APonderee) return SommeSimple(ANotes).Valeur;
    uint32_t somme = 0;
    for (int32_t i = 1; i <= ANotes.NombreTotalNotes; ++i) {
        uint32_t note = ANotes.Note(i);
        if (!EstNoteNumerique(uint16_t(note))) continue;
        const uint16_t bareme = ANotes.Bareme(i);
        const uint16_t coefficient = ANotes.Coefficient(i);
        if (ANotes.EstFacultatifBonusAvecNotes(i)) {
            const uint16_t demi = DemiBareme(bareme);
            if (note <= demi) continue;
            note = EcartValeurs(note, demi);
        }
        // A coefficient of at least 1 goes before the scaling, a smaller one after it, as
        // the stored averages were computed.
        if (coefficient >= CoefficientUn) note = ProduitValeurs(note, coefficient);
        if (ANotes.RamenerSur20(i)) note = RamenerAuMaximum(note, bareme);
        if (coefficient < CoefficientUn) note = ProduitValeurs(note, coefficient);
        somme = SommeValeurs(somme, note);
    }
    return somme;
}

uint32_t TRequetesCalculMoyenne::SommePoids(const TypeTableauDeNotes& ANotes, bool APonderee) const {
    uint32_t somme = 0;
    for (int32_t i = 1; i <= ANotes.NombreTotalNotes; ++i) {
        if (!EstNoteNumerique(ANotes.Note(i))) continue;
        if (!APonderee) {
            somme = SommeValeurs(somme, ANotes.Bareme(i));
        } else if (!ANotes.EstFacultatifBonusAvecNotes(i)) {
            const uint16_t bareme = ANotes.RamenerSur20(i) ? NoteMaximale() : ANotes.Bareme(i);
            somme = SommeValeurs(somme, ProduitCoefficients(bareme, ANotes.Coefficient(i)));
        }
    }
    return somme;
}

void TRequetesCalculMoyenne::AjouterCopie(const TypeTableauDeNotes& ASource, int32_t I,
                                          TypeTableauDeNotes& ACible) const {
    AjouterNote(ASource.Note(I), ASource.Coefficient(I), ASource.FacultatifNote(I), ASource.FacultatifBonus(I),
                ASource.SiSuperieureA10(I), ASource.Bareme(I), ASource.RamenerSur20(I), ACible);
}

void TRequetesCalculMoyenne::CopierNotes(const TypeTableauDeNotes& ASource, TypeTableauDeNotes& ACible,
                                         const TSelection& ASelection) const {
    if (ASelection.Toutes && ACible.NombreTotalNotes == 0) {
        CopierTableauDeNotes(ASource, ACible);
        return;
    }
    if (ACible.NombreTotalNotes == 0) ACible.PreparerTableauDeNotes();
    for (int32_t i = 1; i <= ASource.NombreTotalNotes; ++i) {
        const uint16_t note = ASource.Note(i);
        const bool auDessusDeLaMoitie = note > DemiBareme(ASource.Bareme(i));
        const bool facultative = ASource.FacultatifNote(i);
        const bool bonus = ASource.FacultatifBonus(i);
        const bool candidate = ASelection.Toutes || (ASelection.Ordinaires && !facultative && !bonus) ||
                               (ASelection.Facultatives && facultative) ||
                               (ASelection.Bonus && bonus && auDessusDeLaMoitie);
        if (!candidate) continue;
        if (ASelection.RegleSuperieureA10 && ASource.SiSuperieureA10(i) && !auDessusDeLaMoitie) continue;
        AjouterCopie(ASource, i, ACible);
    }
}

uint32_t TRequetesCalculMoyenne::MoyennePonderee(const TypeTableauDeNotes& ANotes, bool ASurBaremes) const {
    if (ASurBaremes)
        return DiviserValeurs(ProduitValeurs(SommeNotes(ANotes, true), NoteMaximale()), SommePoids(ANotes, true));
    return DiviserValeurs(SommeNotes(ANotes, true), ANotes.SommeCoefficientsNotes());
}

uint16_t TRequetesCalculMoyenne::MoyenneUneNote(const TypeTableauDeNotes& ANotes, bool AAvecRegles, bool ASurBaremes,
                                                Type_Arrondi::TypeArrondi AArrondi) const {
    const uint16_t note = ANotes.Note(1);
    const uint16_t bareme = ANotes.Bareme(1);
    const bool sousLaMoitie =
        ANotes.SiSuperieureA10(1) && note <= (ASurBaremes ? DemiBareme(bareme) : DemiNoteMaximale());
    if (AAvecRegles && sousLaMoitie) return Arrondir(PasDeNote, AArrondi);
    uint16_t resultat = note;
    if (ASurBaremes && EstNoteNumerique(note)) resultat = EnNote(RamenerAuMaximum(note, bareme));
    return AAvecRegles ? Arrondir(resultat, AArrondi) : resultat;
}

uint32_t TRequetesCalculMoyenne::MoyenneAvecRegles(const TypeTableauDeNotes& ANotes, uint16_t ACoefficientMeilleure,
                                                   uint16_t ACoefficientPire, bool ASurBaremes) const {
    TypeTableauDeNotes travail;
    TSelection bonus;
    bonus.Bonus = true;
    if (ANotes.NombreNotes > 0) {
        TSelection ordinaires;
        ordinaires.Ordinaires = ordinaires.RegleSuperieureA10 = true;
        CopierNotes(ANotes, travail, ordinaires);
        travail.AppliquerCoefficientsMeilleureEtPireNote(ACoefficientMeilleure, ACoefficientPire);
        if (ANotes.NombreNotesFacultativesBonus > 0) CopierNotes(ANotes, travail, bonus);
        uint32_t moyenne = MoyennePonderee(travail, ASurBaremes);
        if (ANotes.NombreNotesFacultativesNotes > 0) {
            const bool moyenneNumerique = EstNoteNumerique(EnNote(moyenne));
            for (int32_t i = 1; i <= ANotes.NombreTotalNotes; ++i) {
                if (!ANotes.FacultatifNote(i)) continue;
                const uint16_t note = ANotes.Note(i);
                const uint16_t bareme = ANotes.Bareme(i);
                const uint16_t demi = ASurBaremes ? DemiBareme(bareme) : DemiNoteMaximale();
                if (ANotes.SiSuperieureA10(i) && note <= demi) continue;
                const uint32_t comparee =
                    ASurBaremes && EstNoteNumerique(note) ? RamenerAuMaximum(note, bareme) : note;
                // An optional mark counts only when it raises the average.
                if (moyenneNumerique && moyenne >= comparee) continue;
                if (ASurBaremes) {
                    AjouterCopie(ANotes, i, travail);
                } else {
                    AjouterNote(note, ANotes.Coefficient(i), true, ANotes.FacultatifBonus(i),
                                ANotes.SiSuperieureA10(i), NoteMaximale(), false, travail);
                }
            }
            moyenne = MoyennePonderee(travail, ASurBaremes);
        }
        return moyenne;
    }
    if (ANotes.NombreNotesFacultativesNotes > 0) {
        TSelection facultatives;
        facultatives.Facultatives = facultatives.RegleSuperieureA10 = true;
        CopierNotes(ANotes, travail, facultatives);
        travail.AppliquerCoefficientsMeilleureEtPireNote(ACoefficientMeilleure, ACoefficientPire);
        CopierNotes(ANotes, travail, bonus);
    } else {
        TSelection toutes;
        toutes.Toutes = true;
        CopierNotes(ANotes, travail, toutes);
        travail.AppliquerCoefficientsMeilleureEtPireNote(ACoefficientMeilleure, ACoefficientPire);
    }
    return MoyennePonderee(travail, ASurBaremes);
}

uint16_t TRequetesCalculMoyenne::CalculerMoyenne(const TypeTableauDeNotes& ANotes, bool AAvecRegles,
                                                 uint16_t ACoefficientMeilleure, uint16_t ACoefficientPire,
                                                 Type_Arrondi::TypeArrondi AArrondi, uint16_t ABaremeResultat) const {
    const bool surBaremes = ABaremeResultat == NoteMaximale() && ANotes.NombreNotesSurBaremeAutreQue20 > 0;
    const int32_t n = ANotes.NombreTotalNotes;
    if (n == 0) return PasDeNote;
    if (n == 1) return MoyenneUneNote(ANotes, AAvecRegles, surBaremes, AArrondi);
    if (ANotes.NombreNotes + ANotes.NombreNotesFacultativesBonus + ANotes.NombreNotesFacultativesNotes == 0)
        return CodeCommun(ANotes);
    if (!AAvecRegles) {
        if (surBaremes)
            return EnNote(DiviserValeurs(ProduitValeurs(SommeNotes(ANotes, false), NoteMaximale()),
                                         SommePoids(ANotes, false)));
        const TSommeSimple somme = SommeSimple(ANotes);
        if (somme.AvecNegatives) return MoyenneSignee(somme);
        return EnNote(DiviserValeurParEntier(somme.Valeur, somme.Nombre));
    }
    uint32_t moyenne = MoyenneAvecRegles(ANotes, ACoefficientMeilleure, ACoefficientPire, surBaremes);
    // Bonus points can lift an average past what a mark word holds: it is brought to M
    // before it is narrowed, as the rounding would bring it.
    if (moyenne != NoteDivisionParZero && moyenne > NoteMaximale()) moyenne = NoteMaximale();
    return Arrondir(EnNote(moyenne), AArrondi);
}

uint16_t TRequetesCalculMoyenne::Moyenne(const TypeTableauDeNotes& ANotes, bool AAvecRegles,
                                         uint16_t ACoefficientMeilleure, uint16_t ACoefficientPire,
                                         Type_Arrondi::TypeArrondi AArrondi) const {
    return CalculerMoyenne(ANotes, AAvecRegles, ACoefficientMeilleure, ACoefficientPire, AArrondi, NoteMaximale());
}

void TRequetesCalculMoyenne::Ecarts(const TypeTableauDeNotes& ANotes, uint16_t& AEcartHaut, uint16_t& AEcartBas,
                                    uint16_t AReference, Type_Arrondi::TypeArrondi AArrondi) const {
    AEcartHaut = AEcartBas = 0;
    if (!EstNoteNumerique(AReference) || ANotes.NombreTotalNotes == 0 || ANotes.NombreNotes == 0) return;
    // Marks and reference compare by their signed values, in hundredths: a mark below zero lies
    // below every other, not above 128.
    const int64_t reference = CentiemesSignes(AReference);
    uint64_t sommeHaut = 0, sommeBas = 0;
    uint32_t nombreHaut = 0, nombreBas = 0;
    for (int32_t i = 1; i <= ANotes.NombreTotalNotes; ++i) {
        const uint16_t note = ANotes.Note(i);
        if (!EstNoteNumerique(note)) continue;
        const int64_t valeur = CentiemesSignes(note);
        if (valeur == reference) continue;
        if (valeur > reference) {
            sommeHaut += uint64_t(valeur - reference);
            ++nombreHaut;
        } else {
            sommeBas += uint64_t(reference - valeur);
            ++nombreBas;
        }
    }
    // Rounded without the limit to M: a deviation is not a mark.
    auto arrondi = [AArrondi](uint64_t ASomme, uint32_t ANombre) {
        const uint16_t ecart =
            ANombre == 0 ? 0 : EnNote(DiviserValeurParEntier(ValeurDepuisCentiemes(ASomme), ANombre));
        return ArrondirSelonRegle(ecart, AArrondi);
    };
    AEcartHaut = arrondi(sommeHaut, nombreHaut);
    AEcartBas = arrondi(sommeBas, nombreBas);
}
