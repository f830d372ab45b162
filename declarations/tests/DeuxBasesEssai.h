#pragma once
// Two bases of articles for the tests of the refusals that name articles: what one writes, the
// other reads back with its own numbers.

#include "foundation/serialisation/BinaryFormatter.h"
#include "foundation/serialisation/tests/Octets.h"
#include "storage/tests/BaseEssai.h"

#include <memory>

// The sender's base holds "A" (ident 1) and "B" (ident 2); the receiver's holds "C" (ident 3),
// "B" and "A", so each shared article has another number there.
struct TDeuxBasesLien {
    TDeuxBasesLien() {
        Emetteur.Creer(Dossier.Nom("emetteur.tlx"));
        Recepteur.Creer(Dossier.Nom("recepteur.tlx"));
        A = Emetteur.AjouterValide(u"A", 0);
        B = Emetteur.AjouterValide(u"B", 0);
        for (uint32_t ident : {3u, 2u, 1u}) {
            Recepteur.BaseXi->Articles->SetCompteurIdent(ident - 1);
            const uint32_t n = Recepteur.AjouterValide(ident == 3 ? u"C" : ident == 2 ? u"B" : u"A", 0);
            (ident == 2 ? BRecu : ident == 1 ? ARecu : CRecu) = n;
        }
    }
    TXiClientServeur_* TableEmetteur() const { return Emetteur.BaseXi->Articles; }

    TBytes Ecrire(EExceptionSerialisable& AErreur) {
        TMemoryStream flux;
        TBinaryFormatter f(nullptr, true, &flux, false);
        f.SetContexte(Emetteur.Net->Contexte());
        AErreur.Serialiser(&f, &TFSComplet::ClassInfo);
        return Contenu(flux);
    }
    void Lire(EExceptionSerialisable& AErreur, const TBytes& AOctets) {
        TMemoryStream flux;
        Remplir(flux, AOctets);
        TBinaryFormatter f(nullptr, true, &flux, false);
        f.SetContexte(Recepteur.Net->Contexte());
        AErreur.Deserialiser(&f, &TFSComplet::ClassInfo);
    }
    // Written with its class name by the sender, re-created from it by the receiver.
    std::unique_ptr<TObject> Transmettre(EExceptionSerialisable& AErreur) {
        TMemoryStream flux;
        TBinaryFormatter ecrivain(nullptr, true, &flux, false);
        ecrivain.SetContexte(Emetteur.Net->Contexte());
        ecrivain.WriteObject(&AErreur, &TFSComplet::ClassInfo);
        flux.SetPosition(0);
        TBinaryFormatter lecteur(nullptr, true, &flux, false);
        lecteur.SetContexte(Recepteur.Net->Contexte());
        return std::unique_ptr<TObject>(lecteur.ReadObject(&TFSComplet::ClassInfo));
    }

    TDossierEssai Dossier;
    TPersonnalisationEssai Perso;
    TCoupleEssai Emetteur{&Perso};
    TCoupleEssai Recepteur{&Perso};
    uint32_t A = 0, B = 0, ARecu = 0, BRecu = 0, CRecu = 0;
};

