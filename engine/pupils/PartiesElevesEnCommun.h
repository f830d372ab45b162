#pragma once
// Parts of a class that share pupils without being linked. When pupil management is switched on,
// the pupils' memberships of class parts may contradict the links between parts: this unit finds
// the pairs of unlinked parts whose pupils are members of both at the same dates, holds them and
// their pupils in two in-memory tables for the review window, and applies what the user chose
// there: restore the link of a pair, or untick the shared pupils of one part. Every change goes
// through the services of the current base, one transaction per user action.
//
// The pair table: one heading row per class (only the class set), then its pairs, in the order
// (class, partition 1, part 1, partition 2, part 2); a pair goes Bonhomme (shared pupils, no
// choice made) -> Lien (restore the link) or -> Rien (every shared pupil unticked in one part),
// and back. The pupil table: per pair, those in both parts first, then those of part 1 only, then
// those of part 2 only. A tick state is two bits: 2 member of part 1, 1 member of part 2.
//
// The review window belongs to the desktop forms; it is reached through a procedure they
// install. Without it (no window) the window is never shown. Main thread only.

#include "foundation/collections/EnsembleDe.h"
#include "foundation/rtl/String.h"

#include <cstdint>
#include <map>
#include <tuple>
#include <vector>

// Scoped: other enumerations of the engine hold a Rien.
enum class TypeEtatDuLien : uint8_t { Rien, Bonhomme, Lien };
TLX_ENUM(TypeEtatDuLien, TypeEtatDuLien::Rien, TypeEtatDuLien::Bonhomme, TypeEtatDuLien::Lien)

struct TypePartieEleveEnCommun {
    uint32_t NumeroClasse = 0;
    uint32_t NumeroPartition1 = 0;
    uint32_t NumeroPartie1 = 0;
    uint32_t NumeroPartition2 = 0;
    uint32_t NumeroPartie2 = 0;
    TypeEtatDuLien EtatDuLien = TypeEtatDuLien::Rien;
};

using TypeEtatCoche = uint8_t;
inline constexpr TypeEtatCoche cCochePartie1 = 2;
inline constexpr TypeEtatCoche cCochePartie2 = 1;
inline constexpr TypeEtatCoche cCocheDeuxParties = 3;

struct TypeEleveEnCommun {
    uint32_t NumeroPartieEleve = 0; // the pair row
    TypeEtatCoche EtatCoches = 0;   // as found
    uint32_t NumeroEleve = 0;
    uint32_t EtatCochesEdites = 0;  // after the user's edits
};

// Rows numbered from 1 in the order of creation; a current row; the one unique index.
template <class T, class TCle>
class TTableEnCommun {
public:
    // 0 when a row of the same key exists.
    uint32_t Creer(const T& ARecord);
    const T& Lire(uint32_t ANumero) const { return FArticles.at(ANumero - 1); }
    void Modifier(uint32_t ANumero, const T& ARecord);
    // Rows in index order.
    std::vector<uint32_t> NumerosDansOrdre() const;
    int32_t NombreArticles() const { return int32_t(FIndex.size()); }
    uint32_t NumeroCourant() const { return FCourant; }
    bool Acceder(uint32_t ANumero);
    void Sauver() { FSauves.push_back(FCourant); }
    void Restaurer();

private:
    std::vector<T> FArticles;
    std::map<TCle, uint32_t> FIndex;
    uint32_t FCourant = 0;
    std::vector<uint32_t> FSauves;
};

struct TClePartieEleveEnCommun {
    std::tuple<uint32_t, uint32_t, uint32_t, uint32_t, uint32_t> Valeurs;
    static TClePartieEleveEnCommun De(const TypePartieEleveEnCommun& R) {
        return {{R.NumeroClasse, R.NumeroPartition1, R.NumeroPartie1, R.NumeroPartition2, R.NumeroPartie2}};
    }
    friend auto operator<=>(const TClePartieEleveEnCommun&, const TClePartieEleveEnCommun&) = default;
};
struct TCleEleveEnCommun {
    // The tick state descending.
    std::tuple<uint32_t, int32_t, uint32_t> Valeurs;
    static TCleEleveEnCommun De(const TypeEleveEnCommun& R) {
        return {{R.NumeroPartieEleve, -int32_t(R.EtatCoches), R.NumeroEleve}};
    }
    friend auto operator<=>(const TCleEleveEnCommun&, const TCleEleveEnCommun&) = default;
};

class TXiPartieEleveEnCommun : public TTableEnCommun<TypePartieEleveEnCommun, TClePartieEleveEnCommun> {};
class TXiEleveEnCommun : public TTableEnCommun<TypeEleveEnCommun, TCleEleveEnCommun> {
public:
    // The pupil rows of a pair row, in index order.
    std::vector<uint32_t> NumerosDeLaPartie(uint32_t ANumeroPartieEleve) const;
};

// Each call frees the previous tables first.
void CreerTablesElevesEnCommun();
void LibererTablesElevesEnCommun();
// Nil outside Creer .. Liberer.
TXiPartieEleveEnCommun* XiPartieEleveEnCommun();
TXiEleveEnCommun* XiEleveEnCommun();

// Whether the parts share a pupil at the same dates; S1 and S2 their pupils over the year (left
// empty for two parts of one GAEV partition, which never share).
bool PartiesOntElevesEnCommun(uint32_t APartie1, uint32_t APartie2, TypeEnsembleCardinal& AEleves1,
                              TypeEnsembleCardinal& AEleves2);
// The unlinked pairs of the current class that share pupils, into the tables.
void DetecterPartiesSansLienDeLaClasse();

// The review window: shows the tables modally; True when it was shown.
using TProcedureFenetrePartiesElevesEnCommun = bool (*)();
void InstallerFenetrePartiesElevesEnCommun(TProcedureFenetrePartiesElevesEnCommun AProcedure);
// Fills the tables for every class and shows the window when they hold a pair; whether it was
// shown. The tables are freed on the way out.
bool VerifierPartiesElevesEnCommun();
// Linked pairs that share pupils get their link made mandatory (one transaction).
void RendreObligatoiresLiensElevesCommuns();
// The pairs in state Lien get their link, their consequences recorded (GestionEleve.h).
void AppliquerLiensARetablir();

// The window's actions on the current rows.
void BasculerCocheEleve(int32_t AColonne);
// Restore the link of the current pair, or give that choice up.
void BasculerLienARetablir();
// The window's validation, one transaction: mandatory links, the unticked pupils taken out of
// their parts over the display weeks, then the links restored.
void ValiderPartiesElevesEnCommun();

bool PartieCouranteAElevesEnCommun();
uint32_t NombreElevesEnCommunRestants();
int32_t NombreElevesDeLaPartieCourante();
// "restants/total".
String TexteCompteElevesEnCommun();
// The N-th pupil row (from 1) of the current pair row made current.
void AccederEleveDeRang(int32_t ARang);
bool ExisteLienEnConflit();
int32_t NombrePartiesEleveEnCommun();
