#pragma once
// Turns a command into the bytes of one CMD section, for the journal and the clients, and
// bytes of CMD sections back into commands handed to their blocks.
//
//     TLectureEcritureCommandesModifications lec(listeClasses, contexte);
//     TypeCommandeSerialisee s = lec.SerialiserCommande(&commande);   // s.Flux: "CMD" ...
//     lec.LireCommandes(s.Flux);        // each command to TraiterCommande of its block

#include "data/xi/TransactionBase.h"
#include "foundation/objects/ObjetInterfacable.h"

#include <memory>
#include <vector>

class TBinaryFormatter;
class TCommandeModification;
class TMemoryStream;
class TNetFormatter;
struct IContexteSerialisation;
struct IListeNetFormatterClass;

class TLectureEcritureCommandesModifications : public TObject {
    TLX_CLASS(TLectureEcritureCommandesModifications, TObject)
public:
    // A net formatter of the list's current class, over a work stream of its own (UTF-8),
    // carrying the context through which commands read find their block.
    TLectureEcritureCommandesModifications(IListeNetFormatterClass* AClasses,
                                           IContexteSerialisation* AContexte);
    ~TLectureEcritureCommandesModifications() override;
    TLectureEcritureCommandesModifications(const TLectureEcritureCommandesModifications&) = delete;
    TLectureEcritureCommandesModifications& operator=(const TLectureEcritureCommandesModifications&) = delete;

    // One CMD section and the command's actions; the work stream is emptied in every case. Its
    // bytes lie in room the thread kept from commands given back (RendreCommandes), when it has
    // some.
    TypeCommandeSerialisee SerialiserCommande(TCommandeModification* ACommande);
    // The commands are done with (written, handed on or dropped): the room of their bytes is
    // kept by the thread for the next ones, up to a bound; ACommandes is left empty.
    static void RendreCommandes(std::vector<TypeCommandeSerialisee>& ACommandes) noexcept;
    // Every CMD section from the start of the bytes, in order; each command goes to
    // TraiterCommande of its block (a command whose block the base does not know is dropped)
    // and is freed. Results are not collected. The work stream is emptied in every case.
    void LireCommandes(const TBytes& AOctets);

private:
    ComPtr<IListeNetFormatterClass> FClasses;
    ComPtr<IContexteSerialisation> FContexte;
    std::unique_ptr<TMemoryStream> FFlux;
    std::unique_ptr<TBinaryFormatter> FFormateur;
    std::unique_ptr<TNetFormatter> FNetFormateur;
};
