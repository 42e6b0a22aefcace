#!/usr/bin/perl
# SPDX-License-Identifier: GPL-3.0-or-later
# Reads a Palm database with Palm::PDB, a reader written apart from Linkstow, and prints what it
# found, one field a line, binary data in hex, so a test can compare it with Linkstow's reading:
#
#   name <hex>                  database name up to its first zero byte
#   attributes|version|creationDate|modificationDate|lastBackupDate|modificationNumber|uniqueIdSeed <decimal>
#   type|creator <hex>
#   appinfo <hex>               the application-info block, as far as Palm::PDB takes it
#   sort <hex> or "sort -"      the sort-info block, when the header points at one
#   record <attributes> <unique ID> <hex data>   one line per record, in file order
#
# Dates are printed as stored (Palm::PDB turns them into Unix times; that is undone here).
use strict;
use warnings;
use Palm::PDB;
use Palm::Raw;

die "usage: palm_pdb_read.pl FILE\n" unless @ARGV == 1;
my $pdb = Palm::PDB->new;
$pdb->Load($ARGV[0]) or die "Palm::PDB cannot load $ARGV[0]\n";

use constant EPOCH_1904 => 2082844800;
my %header_bits = (
    ResDB => 0x0001, ReadOnly => 0x0002, AppInfoDirty => 0x0004, Backup => 0x0008,
    OKToInstallNewer => 0x0010, ResetAfterInstall => 0x0020, CopyPrevention => 0x0040,
    Stream => 0x0080, Hidden => 0x0100, LaunchableData => 0x0200, Recyclable => 0x0400,
    Bundle => 0x0800, Open => 0x8000);
my $attributes = 0;
foreach my $name (keys %header_bits) {
    $attributes |= $header_bits{$name} if $pdb->{attributes}{$name};
}

sub hex_of { return unpack("H*", $_[0] // ""); }

print "name ", hex_of($pdb->{name}), "\n";
print "attributes $attributes\n";
print "version $pdb->{version}\n";
print "creationDate ", $pdb->{ctime} + EPOCH_1904, "\n";
print "modificationDate ", $pdb->{mtime} + EPOCH_1904, "\n";
print "lastBackupDate ", $pdb->{baktime} + EPOCH_1904, "\n";
print "modificationNumber $pdb->{modnum}\n";
print "type ", hex_of($pdb->{type}), "\n";
print "creator ", hex_of($pdb->{creator}), "\n";
print "uniqueIdSeed $pdb->{uniqueIDseed}\n";
print "appinfo ", hex_of($pdb->{appinfo}), "\n";
print "sort ", (defined $pdb->{sort} ? hex_of($pdb->{sort}) : "-"), "\n";
foreach my $record (@{$pdb->{records}}) {
    my $a = $record->{attributes};
    my $byte = 0;
    $byte |= 0x80 if $a->{Delete};
    $byte |= 0x40 if $a->{Dirty};
    $byte |= 0x20 if $a->{Busy};
    $byte |= 0x10 if $a->{Secret};
    if (($byte & 0xa0) == 0) {
        $byte |= $record->{category} & 0x0f;
    } elsif ($a->{archive}) {
        $byte |= 0x08;
    }
    print "record $byte $record->{id} ", hex_of($record->{data}), "\n";
}
