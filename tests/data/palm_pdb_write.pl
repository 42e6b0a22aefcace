#!/usr/bin/perl
# SPDX-License-Identifier: GPL-3.0-or-later
# Writes a Palm database with Palm::PDB, a writer written apart from Linkstow, from what the
# command line gives, so a test can check that Linkstow loads files made elsewhere:
#
#   palm_pdb_write.pl OUT NAME APPINFO_HEX SORT_HEX RECORD...
#
# SORT_HEX "-" writes no sort-info block. Each RECORD is HEXDATA:CATEGORY:FLAGS:ID, FLAGS a
# comma-separated list of Dirty, Secret and Busy, or "-" for none.
use strict;
use warnings;
use Palm::PDB;
use Palm::Raw;

die "usage: palm_pdb_write.pl OUT NAME APPINFO_HEX SORT_HEX RECORD...\n" unless @ARGV >= 4;
my ($out, $name, $appinfo, $sort, @records) = @ARGV;

my $pdb = Palm::Raw->new;
$pdb->{name} = $name;
$pdb->{type} = "DATA";
$pdb->{creator} = "BLZ5";
$pdb->{version} = 2;
$pdb->{modnum} = 41;
$pdb->{uniqueIDseed} = 77;
$pdb->{attributes}{Backup} = 1;
$pdb->{appinfo} = pack("H*", $appinfo);
$pdb->{sort} = pack("H*", $sort) unless $sort eq "-";
foreach my $described (@records) {
    my ($data, $category, $flags, $id) = split /:/, $described;
    my $record = $pdb->append_Record;
    $record->{data} = pack("H*", $data);
    $record->{category} = $category;
    $record->{id} = $id;
    $record->{attributes} = {};
    if ($flags ne "-") {
        $record->{attributes}{$_} = 1 foreach split /,/, $flags;
    }
}
# Appending a record sets the modification time to now; the dates are set afterwards.
$pdb->{ctime} = 1000000000;
$pdb->{mtime} = 1100000000;
$pdb->{baktime} = 1200000000;
$pdb->Write($out) or die "Palm::PDB cannot write $out\n";
